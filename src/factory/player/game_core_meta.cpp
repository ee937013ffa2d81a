/*
 * Brings the creature into the factory and turns the stick into steps. OnStart begins a routine
 * that spawns the body, hangs the food pivot on its first hand and walks it in; OnUpdate does
 * nothing until that routine sets canInput. From then on each frame pulls the proxy after the
 * head, then steps the body or lets it rest. PlayerData::moveDirection carries the walk to the
 * body, which reads it when it applies forces.
 */
#include "factory/player/game_core_meta.h"

#include "common/player_data.h"
#include "common/shop/shop_manager.h"
#include "common/ui/fade_screen.h"
#include "factory/player/body_mover_meta.h"
#include "factory/player/player_controller.h"
#include "factory/triggers/exit.h"
#include "gameplay/camera/camera_move.h"
#include "gameplay/core/game_core.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/joystick.h"

namespace clamber::meta {
namespace {

constexpr float kWalkInPeriods = 8;
constexpr float kFadeOutSeconds = 0.25F;
constexpr float kFoodAboveHand = 0.5F;
constexpr float kProxySlack = 0.45F;

}  // namespace

Vec3 GameCoreMeta::playerPosition() { return PlayerData::playerMover->GetMeanPosition(true); }

void GameCoreMeta::MoveBodies(Vec3 direction, BodyMover& bodyMover) {
  _stepTimer.Advance(bodyMover, direction, config.movePeriod, Time::delta(), config.movePeriod / 2);
}

void GameCoreMeta::ExitMeta() { LeaveFactory(*this); }

void GameCoreMeta::ClosePopup() {
  PlayerData::SetTutorialClosed();
  if (config.tutorialGO) config.tutorialGO->SetActive(false);
}

// A body that has stopped sways its head back over its feet, and again when a hand lifts the first
// food. That is not walking off: at rest the head drags the proxy along only from further away.
void GameCoreMeta::FollowHead(const BodyMover& body, bool steering) {
  GameObject& proxy = config.playerController->gameObject();
  const Vec3 gap = (body.headPosition() - proxy.position()) * Vec3(1, 0, 1);
  const float distance = Length(gap);
  const float slack = steering ? 0 : kProxySlack;
  // Leaves exactly the slack: at rest a gap of 0.9 is halved to 0.45, while steering closes it
  // fully. The strict comparison keeps a gap of 0 out of the division.
  if (distance > slack) proxy.SetPosition(proxy.position() + gap * (1 - slack / distance));
}

void GameCoreMeta::OnCreate() {
  PlayerData::canvasGroup = config.canvasGroup;
  PlayerData::SetFactoryTutorialDone();
}

void GameCoreMeta::OnStart() {
  _camera = Camera::main();
  StartRoutine(MovePlayerRoutine());
}

void GameCoreMeta::OnUpdate() {
  if (!canInput) return;
  BodyMoverMeta& body = *_body;

  const Vec2 stick = config.joystick->direction();
  // The threshold is on the squared length: a stick pushed 0.3 gives 0.09 and counts as rest.
  const bool steering = SqrLength(stick) > BodyMoverMeta::kMinSqrSteering;
  FollowHead(body, steering);
  if (!steering) {
    _stepTimer.Rest(body, config.movePeriod);
    _restTime += Time::delta();
    // The timer restarts whether or not a limb had strayed, so at most one is gathered in per
    // movePeriod.
    if (_restTime > config.movePeriod) {
      _restTime = 0;
      body.GatherLimbs(config.movePeriod);
    }
    return;
  }
  _restTime = 0;
  const GameObject& view = _camera->gameObject();
  // Flattened and normalized again, so that a camera tilted down does not shorten the walk ahead.
  const Vec3 ahead = Normalized(view.forward() * Vec3(1, 0, 1));
  PlayerData::moveDirection = body.SlideAlongSolids(view.right() * stick.x + ahead * stick.y);
  MoveBodies(PlayerData::moveDirection, body);
}

Routine GameCoreMeta::MovePlayerRoutine() {
  co_await PlayerData::fadeScreen->FadeIn(0, 1);

  const Ref<BodyMover> body = SpawnPlayer(PlayerData::shopManager->selectedSkin().config.prefabMeta,
                                          config.spawnTransform->pose());
  // Every skin's factory template walks with this body; the cast is made once, here.
  auto* walker = dynamic_cast<BodyMoverMeta*>(body.get());
  if (walker == nullptr) throw InvalidOperationError("The skin's factory template does not walk");
  _body = *walker;
  GameObject& hand = body->balls().front()->gameObject();
  GameObject& foodPivot = config.playerController->foodPivotPoint();
  foodPivot.SetPosition(hand.position() + kUp * kFoodAboveHand);
  foodPivot.SetParent(&hand);
  PlayerData::cameraMove->SwitchToPlayer(*body);

  PlayerData::moveDirection = config.spawnTransform->forward();
  // By default this lasts 8 * 0.3 = 2.4 seconds. OnUpdate returns early meanwhile, so it does not
  // advance the step timer a second time.
  for (float t = 0; t < kWalkInPeriods * config.movePeriod; t += Time::delta()) {
    MoveBodies(PlayerData::moveDirection, *body);
    co_await NextFrame();
  }

  // Without this the body would still be steered ahead when the walk-in is over.
  PlayerData::moveDirection = {};
  // Set after _body, which OnUpdate dereferences, and before the fade-out, so the player can steer
  // while it runs.
  canInput = true;
  co_await PlayerData::fadeScreen->FadeOut(kFadeOutSeconds);
}

}  // namespace clamber::meta
