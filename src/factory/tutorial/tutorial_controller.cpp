/*
 * Passes stage starts and ends between the components, and takes the next stage from the saved
 * progress.
 */
#include "factory/tutorial/tutorial_controller.h"

namespace clamber::meta {

void TutorialController::Construct(Container& container) {
  _tutorialData = container.Get<TutorialData>();
}

void TutorialController::StartStage(int index, float delay) {
  _receiveStageIndex = index;
  CallLater(delay, [this] { StartStage(); });
}

void TutorialController::CompleteStage(int stageIndex, bool startNextStage, float startNextDelay) {
  // Recorded before the event, so listeners see it done; the index below then skips finished
  // stages. After the last it is -1, which StartStage does not announce.
  _tutorialData->CompleteStage(stageIndex);
  onEndStage.Invoke(stageIndex);
  _receiveStageIndex = _tutorialData->GetCurrentStageIndex();
  if (startNextStage) StartStage(_receiveStageIndex, startNextDelay);
}

void TutorialController::StartStage() {
  if (_receiveStageIndex >= 0) onStartStage.Invoke(_receiveStageIndex);
}

}  // namespace clamber::meta
