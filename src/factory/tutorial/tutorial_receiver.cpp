/*
 * Runs a configured list of actions when its stage is announced and reverses them when that stage
 * ends. It listens for starts while enabled, but for an end only once its own stage has begun. The
 * pointer is shared through the container, so actions that point replace each other's target.
 */
#include "factory/tutorial/tutorial_receiver.h"

#include "common/player_data.h"
#include "factory/production/factory_zone.h"
#include "factory/tutorial/tutorial_controller.h"
#include "factory/tutorial/tutorial_pointer.h"
#include "gameplay/camera/camera_move.h"
#include "platform/render/particle_system.h"

namespace clamber::meta {
namespace {

constexpr float kCameraFlight = 1;  ///< Seconds, each way.

}  // namespace

void TutorialReceiver::Construct(Container& container) {
  _tutorialPointer = container.Get<TutorialPointer>();
  _tutorialController = container.Get<TutorialController>();
}

void TutorialReceiver::OnEnable() {
  _stageStart = _tutorialController->onStartStage.Subscribe(
      *this, [this](int index) { OnStartStage(index); });
}

void TutorialReceiver::OnDisable() {
  _stageStart.Reset();
  _stageEnd.Reset();
}

void TutorialReceiver::OnStartStage(int stageIndex) {
  if (stageIndex != config.stageIndex) return;
  // Subscribed before the actions run, so an end that comes while they run is still heard. Until
  // then, the completion of a stage that never began here undoes nothing.
  _stageEnd =
      _tutorialController->onEndStage.Subscribe(*this, [this](int index) { OnEndStage(index); });
  for (const Action& action : config.actions) Begin(action);
}

void TutorialReceiver::OnEndStage(int stageIndex) {
  if (stageIndex != config.stageIndex) return;
  _stageEnd.Reset();
  for (const Action& action : config.actions) End(action);
}

void TutorialReceiver::Begin(const Action& action) {
  switch (action.actionType) {
    case ActionType::Disable:
      action.disableObject->SetActive(false);
      break;
    case ActionType::Highlight:
      action.highlightParticle->Play();
      break;
    case ActionType::PointAt:
      // The target goes first, since this call also shows the marker; with several such actions in
      // the list, the last one wins.
      _tutorialPointer->SetTarget(*action.pointerTarget, action.pointAtButton);
      _tutorialPointer->SetWorldPointerText(action.worldPointerText);
      break;
    case ActionType::LockBuild:
      for (const auto& building : action.lockBuildings) {
        if (building->currentState() != BuildState::Builded) building->Lock();
      }
      break;
    case ActionType::CompleteWork:
      for (const auto& zone : action.factoryForCompleteWork) zone->CompleteWork();
      break;
    case ActionType::ShowTarget:
      // The flights add to the showing time: a showTime of 3 takes 1 + 3 + 1 = 5 seconds.
      PlayerData::cameraMove->ShowTarget(action.showTarget->position(), kCameraFlight,
                                         action.showTime, kCameraFlight);
      break;
  }
}

void TutorialReceiver::End(const Action& action) {
  switch (action.actionType) {
    case ActionType::Disable:
      // Without the flag the object stays disabled after the stage, which suits things that the
      // tutorial removes for good.
      if (action.enableAfterStage) action.disableObject->SetActive(true);
      break;
    case ActionType::Highlight:
      action.highlightParticle->Stop();
      break;
    case ActionType::PointAt:
      // Clears whatever the pointer shows, whichever action set it.
      _tutorialPointer->ResetTarget();
      break;
    case ActionType::LockBuild:
      for (const auto& building : action.lockBuildings) building->Unlock();
      break;
    case ActionType::CompleteWork:
    case ActionType::ShowTarget:
      // Both are single acts carried out at the start, so there is nothing to take back.
      break;
  }
}

}  // namespace clamber::meta
