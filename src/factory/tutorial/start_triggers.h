// What sets a tutorial stage going when no earlier stage does.
#pragma once

#include "factory/tutorial/tutorial_controller.h"

namespace clamber::meta {

class FoodDistributor;

class TutorialStartTrigger : public Component, public Injectable {
 public:
  struct Config {
    int stageIndex = 0;
    float startDelay = 0;  ///< Seconds.
  } config;

  void Construct(Container& container) override;

 protected:
  Ref<TutorialData> _tutorialData;
  Ref<TutorialController> _tutorialController;
  bool _stageStarted = false;  ///< Its stage has been announced during this visit.

 private:
  /// Subscribes StartStage to whatever this kind of trigger waits for.
  virtual Subscription AwaitCue() = 0;
  virtual void StartStage() = 0;

  void OnEnable() final;
  void OnDisable() final;

  Subscription _announcement;
  Subscription _cue;
};

/// Resumes the tutorial as soon as the scene is uncovered, if its stage is the first not yet done.
class AutoStartTrigger final : public TutorialStartTrigger {
 private:
  Subscription AwaitCue() override;
  void StartStage() override;
};

/// Starts its stage when the player delivers food, provided that the stage before is done.
class UpgradeStartTrigger final : public TutorialStartTrigger {
 public:
  void Construct(Container& container) override;

 private:
  Subscription AwaitCue() override;
  void StartStage() override;

  Ref<FoodDistributor> _foodDistributor;
};

}  // namespace clamber::meta
