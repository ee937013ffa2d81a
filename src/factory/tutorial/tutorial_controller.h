// The hub of the factory tutorial. Its stages are numbered, and each is run by components that
// share its number: start triggers ask for it, receivers act while it runs, finishers end it. All
// of them hear every announcement and keep to their own.
#pragma once

#include "factory/tutorial/tutorial_data.h"
#include "platform/core/event.h"
#include "platform/injection/container.h"

namespace clamber::meta {

class TutorialController final : public Component, public Injectable {
 public:
  Event<int> onStartStage;
  Event<int> onEndStage;

  void Construct(Container& container) override;

  /// Announces that stage after `delay` seconds, unless another has been asked for by then.
  void StartStage(int index, float delay);

  /// With `startNextStage`, the first stage not yet done is announced after `startNextDelay`
  /// seconds; otherwise it waits for a start trigger.
  void CompleteStage(int stageIndex, bool startNextStage, float startNextDelay);

 private:
  /// The announcement itself.
  void StartStage();

  Ref<TutorialData> _tutorialData;
  int _receiveStageIndex = TutorialData::kNoStage;  ///< What the next announcement names.
};

}  // namespace clamber::meta
