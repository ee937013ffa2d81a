/*
 * Sorts what enters the trigger by its tag: the body dies, a limb takes damage, and both then
 * share one display of effect, shake, vibration and animation. Nothing is hit once the level is
 * finished, or while the target can't be damaged.
 */
#include "gameplay/hazards/obstacle.h"

#include <array>

#include "apps/vibration/vibration_provider.h"
#include "common/player_data.h"
#include "gameplay/camera/camera_move.h"
#include "gameplay/character/body_mover.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/tags.h"
#include "platform/animation/animator.h"
#include "platform/core/run.h"
#include "platform/physics/contact.h"

namespace clamber {
namespace {

// Indexed by the value of ObstacleType, so the order must follow the enum: Lava is 2 and finds the
// third name.
constexpr std::array<std::string_view, 10> kKindNames{
    "None",         "SawWithBase", "Lava",      "GasTrap",        "CircularSaw",
    "MovingSpikes", "LavaGeyser",  "MovingSaw", "MovingCircular", "Laser"};

constexpr float kShakeForce = 10;
constexpr float kShakeSeconds = 0.2F;

struct Deaths {
  Event<> playerDie;
};

}  // namespace

Event<>& Obstacle::playerDie() { return PerRun<Deaths>().playerDie; }

std::string_view Obstacle::kindName() const { return kKindNames[static_cast<int>(config.type)]; }

void Obstacle::OnTriggerEnter(const Contact& contact) {
  if (GameManager::isFinished()) return;
  GameObject& other = contact.other.gameObject();

  if (other.HasTag(Tags::kPlayer)) {
    const Ref<BodyMover> body = other.FindInParents<BodyMover>();
    // A body already dead is left alone, so touching another hazard raises no second playerDie.
    if (!body->alive() || !body->canDamage()) return;
    // Comes before the event, so listeners run after the body has handled its death.
    body->Die(*this);
    playerDie().Invoke();
    ShowHit(other, Tags::kDeadParam);
  } else if (other.HasTag(Tags::kBall)) {
    auto& limb = other.Get<BallMover>();
    if (!limb.canDamage()) return;
    limb.TakeDamage(true);
    ShowHit(other, Tags::kShockParam);
  }
}

void Obstacle::ShowHit(GameObject& victim, AnimatorId animatorTrigger) {
  // Made a child of the victim, so the effect travels with it.
  Instantiate(config.damageFX, victim.position(), {}, &victim);
  PlayerData::cameraMove->StartShake(kShakeForce, kShakeSeconds);
  PlayerData::vibrationProvider->Vibrate(VibrationPattern::Pop);
  // For a limb too, the trigger goes to the registered player's animator.
  PlayerData::playerMover->animator().SetTrigger(animatorTrigger);
}

}  // namespace clamber
