/*
 * Ends tutorial stages when their goals are met. Each finisher marks itself active when its own
 * stage is announced, and its goal then leads to CompleteStage, which passes the result to the
 * controller once. Goals are watched before the stage begins too, so OnStartStage checks for what
 * has already happened.
 */
#include "factory/tutorial/finishers.h"

#include "factory/buildings/building.h"
#include "factory/player/is_player.h"
#include "factory/stats/upgrade_panel.h"

namespace clamber::meta {

void TutorialStageFinisher::Construct(Container& container) {
  _tutorialController = container.Get<TutorialController>();
}

void TutorialStageFinisher::OnEnable() {
  _subscriptions.push_back(_tutorialController->onStartStage.Subscribe(*this, [this](int index) {
    // The announcement of another stage turns this finisher off. The flag is set before
    // OnStartStage, which may complete the stage at once.
    _isActive = index == config.stageIndex;
    if (_isActive) OnStartStage();
  }));
}

void TutorialStageFinisher::CompleteStage() {
  if (!std::exchange(_isActive, false)) return;
  _tutorialController->CompleteStage(config.stageIndex, config.startNextStage,
                                     config.startNextDelay);
}

void TriggerFinisher::OnStartStage() {
  // A player already inside causes no new enter contact. A countdown still running is kept: with a
  // delay of 3 s and entry 2 s before the stage, the stage ends 1 s after it begins.
  if (_playerInside) StartCountdown();
}

void TriggerFinisher::OnTriggerEnter(const Contact& contact) {
  if (!IsPlayer(contact.other)) return;
  _playerInside = true;
  StartCountdown();
}

void TriggerFinisher::OnTriggerExit(const Contact& contact) {
  if (!IsPlayer(contact.other)) return;
  _playerInside = false;
  _countdown.Stop();
}

void TriggerFinisher::StartCountdown() {
  if (!_countdown.running()) _countdown = CallLater(completeDelay, [this] { CompleteStage(); });
}

void ExitFinisher::Construct(Container& container) {
  TriggerFinisher::Construct(container);
  _tutorialData = container.Get<TutorialData>();
}

void ExitFinisher::OnStart() {
  // Read at the start, so finishing the previous stage later in this visit does not count. Stage 0
  // asks for -1, gets an empty answer and takes false.
  _completeAfterStart = _tutorialData->IsStageCompleted(config.stageIndex - 1).value_or(false);
}

void ExitFinisher::OnStartStage() {
  if (_completeAfterStart) {
    config.startNextStage = true;
    CompleteStage();
  } else {
    TriggerFinisher::OnStartStage();
  }
}

void BuildFinisher::OnEnable() {
  TutorialStageFinisher::OnEnable();
  _subscriptions.push_back(building->onBuilded.Subscribe(*this, [this] { CompleteStage(); }));
}

void BuildFinisher::OnStartStage() {
  if (building->currentState() == BuildState::Builded) CompleteStage();
}

void UpgradeFinishTrigger::Construct(Container& container) {
  TutorialStageFinisher::Construct(container);
  _upgradePanel = container.Get<UpgradePanel>();
}

void UpgradeFinishTrigger::OnEnable() {
  TutorialStageFinisher::OnEnable();
  _subscriptions.push_back(_upgradePanel->onShowed.Subscribe(*this, [this] {
    // Gets past the guard in CompleteStage even when the stage was never announced.
    _isActive = true;
    CompleteStage();
  }));
}

}  // namespace clamber::meta
