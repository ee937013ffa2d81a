/*
 * Brings one level into play and feeds the player's input to the body. OnStart paints the walls
 * and starts a routine that waits for the level, spawns the character, walks it in and only then
 * opens input. The walk-in and the joystick share MoveBodies and its step timer, and canInput
 * keeps them from running together. Direction and body reach other code through PlayerData. At the
 * finish, input closes, confetti plays and the level is reported complete.
 */
#include "gameplay/core/game_core.h"

#include "apps/vibration/vibration_provider.h"
#include "common/levels/levels_data.h"
#include "common/player_data.h"
#include "common/shop/shop_manager.h"
#include "common/ui/fade_screen.h"
#include "engine/injection/di_container.h"
#include "engine/settings/senser_info.h"
#include "gameplay/camera/camera_move.h"
#include "gameplay/character/body_mover.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/levels/levels_manager.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/rope/rope_world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/joystick.h"

namespace clamber {
namespace {

constexpr int kLevelsPerColor = 3;
constexpr float kBackdropLightness = 0.6F;

// The walk-in, in move periods.
constexpr float kCoveredWalk = 5;
constexpr float kWholeWalk = 10;

constexpr float kTargetShowSeconds = 1;
constexpr float kTargetReturnSeconds = 1;
constexpr float kUncoverSeconds = 0.25F;
constexpr float kInputDelay = 1;
constexpr float kTutorialDelay = 1;

constexpr int kConfettiBursts = 3;
constexpr float kConfettiInterval = 0.3F;
constexpr float kConfettiSpacing = 4;

constexpr float kStepFXGap = 0.1F;
constexpr int kStepFXParticles = 10;

int PlayerLevel() { return DIContainer::GetAsSingle<ILevelsData>()->playerLevel(); }

}  // namespace

BodyMover& SpawnPlayer(const Template& character, const Pose& pose) {
  auto& body = Instantiate(character, pose.position, pose.rotation).Get<BodyMover>();
  for (const auto& ball : body.balls()) ball->gameObject().SetRotation({});
  // playerPosition and OnStep dereference this, so neither may get that far before a spawn.
  PlayerData::playerMover = body;
  return body;
}

Vec3 GameCore::playerPosition() { return PlayerData::playerMover->GetMeanPosition(true); }

void GameCore::OnCreate() {
  PlayerData::gameCore = this;
  PlayerData::canvasGroup = config.canvasGroup;
}

void GameCore::OnStart() {
  PaintLevel();
  StartRoutine(MovePlayerRoutine());
  config.tutorialGO->SetActive(false);
}

void GameCore::PaintLevel() {
  // An empty palette would make the modulo below divide by zero.
  if (config.levelColors.empty()) throw InvalidOperationError("The level palette is empty");
  // Levels count from 1: 1 to 3 give group 0, 4 to 6 group 1. With five colours, level 16 gives
  // group 5 and wraps to the first colour.
  const std::size_t group = (PlayerLevel() - 1) / kLevelsPerColor;
  const Color color = config.levelColors[group % config.levelColors.size()];
  config.wallsMaterial->color = color;
  config.backMaterial->color = Lerp(color, kWhite, kBackdropLightness);
}

Routine GameCore::MovePlayerRoutine() {
  canInput = false;
  const Ref<ILevelsManager> levels = DIContainer::GetAsSingle<ILevelsManager>();
  while (!levels->isLevelLoaded()) co_await NextFrame();
  const Ref<Level> level = levels->level();
  // A load that ends without a level stops here, with input still closed.
  if (!level) co_return;

  const int playerLevel = PlayerLevel();
  const Pose start = level->config.playerStart->pose();
  const Ref<BodyMover> body =
      SpawnPlayer(PlayerData::shopManager->selectedSkin().config.prefab, start);
  // The ropes' gravity is in the character's space, which the start's heading has turned.
  body->gameObject().FindInChildren<RopeWorld>()->SetGravity(Inverse(start.rotation) *
                                                             Physics::kGravity);
  // The walk is timed by the physics steps from the spawn on, so that it takes the same steps
  // however the frames fall; the camera finds the body over the first frames meanwhile.
  StartRoutine(FindPlayer(body));

  // BodyMover steers by this value in its own steps, so it pulls the body while WalkIn moves the
  // limbs. Clearing it afterwards ends the pull.
  PlayerData::moveDirection = start.rotation * kUp;
  co_await WalkIn(body, level->config.playerTarget);
  PlayerData::moveDirection = {};
  co_await Seconds(kInputDelay);

  // On the level that opens the factory, the menu has a lesson of its own to give.
  if (playerLevel != PlayerData::kFactoryLevel || PlayerData::factoryTutorialDone()) {
    config.tutorialGO->SetActive(true);
  }
  canInput = true;
}

Routine GameCore::FindPlayer(Ref<BodyMover> body) {
  co_await NextFrame();
  PlayerData::cameraMove->SwitchToPosition(body->GetMeanPosition(false), false);
  co_await NextFrame();
  PlayerData::cameraMove->SwitchToPlayer(*body);
}

Routine GameCore::WalkIn(Ref<BodyMover> body, Ref<GameObject> target) {
  bool uncovered = false;
  // With a movePeriod of 0.2 the walk lasts 2 seconds and the screen starts to clear after 1.
  // `uncovered` keeps the reveal from starting again in each later step.
  for (float time = 0; time < kWholeWalk * config.movePeriod; time += Time::step()) {
    if (!uncovered && time >= kCoveredWalk * config.movePeriod) {
      uncovered = true;
      PlayerData::cameraMove->ShowTarget(target->position(), 0, kTargetShowSeconds,
                                         kTargetReturnSeconds);
      StartRoutine(PlayerData::fadeScreen->FadeOut(kUncoverSeconds));
    }
    MoveBodies(PlayerData::moveDirection, *body);
    co_await NextStep();
  }
}

void GameCore::MoveBodies(Vec3 direction, BodyMover& bodyMover) {
  // Advances the timer by a whole physics step, so it should run just once in each. Both callers
  // keep to that: OnStep, and WalkIn by waiting for NextStep.
  _stepTimer.Advance(bodyMover, direction, config.movePeriod, Time::step(), 0);
}

void GameCore::OnStep() {
  if (!canInput || !GameManager::isPlaying()) return;
  const Vec3 direction(_joystick->direction(), 0);
  if (IsSteering(direction)) {
    PlayerData::moveDirection = direction;
    MoveBodies(direction, *PlayerData::playerMover);
  } else {
    _stepTimer.Rest(*PlayerData::playerMover, config.movePeriod);
  }
}

void GameCore::OnUpdate() {
  const bool fixed = config.joyFixInfo->isEnable();
  const Ref<Joystick> wanted = fixed ? config.joystickFixed : config.joystickFloat;
  if (wanted != _joystick) {
    config.joystickFixed->gameObject().SetActive(fixed);
    config.joystickFloat->gameObject().SetActive(!fixed);
    _joystick = wanted;
    _inputArea = wanted->gameObject().Get<Graphic>();
  }
  _inputArea->SetEnabled(canInput);
}

void GameCore::FinishSelebrate(Vec3 position) {
  // Closed here rather than after the routine's first wait, so OnStep moves no limb during the
  // confetti.
  canInput = false;
  StartRoutine(FinishSelebrateRoutine(position));
}

Routine GameCore::FinishSelebrateRoutine(Vec3 position) {
  co_await RealSeconds(kConfettiInterval);
  const Vec3 eye = Camera::main()->gameObject().position();
  // Halfway between the finish and a point at half the camera's depth: an eye at (0, 0, −20) and a
  // position of (4, 2, 0) give (2, 1, −5).
  const Vec3 center = (Vec3(eye.x, eye.y, eye.z / 2) + position) / 2.0F;
  for (int i = 0; i < kConfettiBursts; ++i) {
    // Places the bursts at −4, 0 and 4; the 1 is the middle index of three, so it has to change
    // along with kConfettiBursts.
    const Vec3 aside = kRight * (static_cast<float>(i - 1) * kConfettiSpacing);
    Instantiate(config.confettiGO, center + aside + Random::InsideUnitSphere());
    PlayerData::vibrationProvider->Vibrate(VibrationPattern::Pop);
    co_await RealSeconds(kConfettiInterval);
  }
  // Comes about 1.2 seconds after the start: the first wait and one after each of three bursts,
  // 0.3 each.
  GameManager::instance().MakeCompleted();
}

void GameCore::EmitStepFX(Vec3 position, Vec3 normal) {
  // The gap keeps the particles from starting right on the surface.
  config.stepFX->gameObject().SetPose({position + normal * kStepFXGap, LookRotation(normal)});
  config.stepFX->Emit(kStepFXParticles);
}

Routine GameCore::ShowTutorialRoutine() {
  co_await RealSeconds(kTutorialDelay);
  config.tutorialGO->SetActive(true);
}

void GameCore::ClosePopup() {
  PlayerData::SetTutorialClosed();
  config.tutorialGO->SetActive(false);
}

}  // namespace clamber
