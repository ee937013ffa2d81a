/*
 * Asks the controller to start a stage when a cue arrives: the end of the fade or a food delivery.
 * The base class holds the subscriptions while the component is enabled and notes whether its
 * stage has been announced; the derived classes choose the cue and test the saved progress.
 */
#include "factory/tutorial/start_triggers.h"

#include "common/player_data.h"
#include "common/ui/fade_screen.h"
#include "factory/food/food_distributor.h"

namespace clamber::meta {

void TutorialStartTrigger::Construct(Container& container) {
  _tutorialData = container.Get<TutorialData>();
  _tutorialController = container.Get<TutorialController>();
}

void TutorialStartTrigger::OnEnable() {
  _announcement = _tutorialController->onStartStage.Subscribe(*this, [this](int index) {
    if (index == config.stageIndex) _stageStarted = true;
  });
  _cue = AwaitCue();
}

void TutorialStartTrigger::OnDisable() {
  _announcement.Reset();
  _cue.Reset();
}

Subscription AutoStartTrigger::AwaitCue() {
  return PlayerData::fadeScreen->onFadeOutCompleted.Subscribe(*this, [this] { StartStage(); });
}

void AutoStartTrigger::StartStage() {
  // With stages 0 and 1 done the current index is 2, so only a trigger set to 2 goes on.
  if (_tutorialData->GetCurrentStageIndex() != config.stageIndex) return;
  _tutorialController->StartStage(config.stageIndex, 0);
}

void UpgradeStartTrigger::Construct(Container& container) {
  TutorialStartTrigger::Construct(container);
  _foodDistributor = container.Get<FoodDistributor>();
}

Subscription UpgradeStartTrigger::AwaitCue() {
  return _foodDistributor->onTakeFood.Subscribe(*this, [this](int) { StartStage(); });
}

void UpgradeStartTrigger::StartStage() {
  // The defaults make a missing stage block the start: stage 0 has no predecessor, and an index
  // past the end counts as completed.
  const bool due = _tutorialData->IsStageCompleted(config.stageIndex - 1).value_or(false) &&
                   !_tutorialData->IsStageCompleted(config.stageIndex).value_or(true);
  if (due && !_stageStarted) _tutorialController->StartStage(config.stageIndex, config.startDelay);
}

}  // namespace clamber::meta
