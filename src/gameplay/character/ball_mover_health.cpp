/*
 * Knocks a limb out and grows it back, in routines that run over many frames. TakeDamage shrinks
 * the limb to a stump and, if allowed, polls for a coin to call Revive with. Revive flies a bullet
 * from the screen's corner to the limb, regrows it, and sets alive last, so that canDrag and
 * canDamage stay false until then.
 */
#include "apps/vibration/vibration_provider.h"
#include "common/player_data.h"
#include "engine/coins/coins.h"
#include "gameplay/camera/camera_move.h"
#include "gameplay/character/ball_mover.h"
#include "gameplay/character/body_mover.h"
#include "gameplay/core/game_core.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"

namespace clamber {
namespace {

constexpr float kStumpScale = 0.2F;
constexpr float kStumpRopeScale = 0.25F;
constexpr float kBleedSeconds = 1;

constexpr int kRevivePrice = 1;
constexpr float kReviveCheckPeriod = 1;
constexpr float kAutoReviveSafety = 1;  // Seconds without damage.

constexpr Vec2 kCoinCounterPlace{0.9F, 0.9F};  // In the viewport.
constexpr float kHealBulletSeconds = 0.4F;
constexpr float kHealShakeForce = 7.5F;
constexpr float kHealShakeSeconds = 0.15F;
constexpr float kRegrowSeconds = 1;

}  // namespace

// _lastDamageTime is set when a revive ends, not when damage is done. A limb revived at 10 s with
// a period of 1 can be hurt again after 11 s.
bool BallMover::canDamage() const {
  return alive && !haveItem && Time::now() > _lastDamageTime + config.noDamagePeriod;
}

// At a health of 0.5, the visual's scale is 0.4 and the rope's is 0.625.
void BallMover::ShowHealth(float health) {
  config.visual->SetLocalScale(Lerp(kStumpScale, kAliveScale, health));
  SetRopeScale(Lerp(kStumpRopeScale, 1, health));
}

void BallMover::TakeDamage(bool canRestore) {
  _takeDamage.Stop();
  _takeDamage = StartRoutine(TakeDamageRoutine(canRestore));
}

Routine BallMover::TakeDamageRoutine(bool canRestore) {
  alive = false;
  needState = BallState::MidAir;
  ShowHealth(0);
  if (config.bloodFX) config.bloodFX->Play();
  co_await Seconds(kBleedSeconds);
  if (config.bloodFX) config.bloodFX->Stop();
  if (canRestore) co_await TryRevive();
}

Routine BallMover::TryRevive() {
  while (!alive && _body->alive()) {
    // While the body revives its limbs, they are paid for already.
    if (!_body->isReviving() && Coins().totalCoins() >= kRevivePrice) {
      Revive(kAutoReviveSafety, true);
      co_return;
    }
    co_await Seconds(kReviveCheckPeriod);
  }
}

void BallMover::Revive(float noDamageTime, bool forCoins) {
  if (!_revive.running()) _revive = StartRoutine(ReviveRoutine(noDamageTime, forCoins));
}

Routine BallMover::ReviveRoutine(float noDamageTime, bool forCoins) {
  // A revive that has been accepted goes through, even if the balance ran out in the meantime.
  if (forCoins && Coins().totalCoins() >= kRevivePrice) Coins().RemoveCoins(kRevivePrice);
  co_await HealBulletRoutine();

  for (float health = 0; health < 1; health += Time::delta() / kRegrowSeconds) {
    ShowHealth(health);
    co_await EndOfFrame();
  }
  // The loop ends without showing a full limb: after 0.99, the next value is already past 1.
  ShowHealth(1);
  _lastDamageTime = Time::now();
  config.noDamagePeriod = noDamageTime;
  // A knock-out in mid-step leaves this set, and canDrag would stay false.
  isMoving = false;
  alive = true;
}

Routine BallMover::HealBulletRoutine() {
  const Ref<Camera> camera = Camera::main();
  // With the camera at z = -20, the bullet starts 10 units in front of it.
  const float halfwayToLevel = -camera->gameObject().position().z / 2;
  const Vec3 start = camera->ViewportToWorldPoint(Vec3(kCoinCounterPlace, halfwayToLevel));
  const Ref<GameObject> bullet = Instantiate(PlayerData::gameCore->config.healBullet, start);
  for (float t = 0; t < 1; t += Time::delta() / kHealBulletSeconds) {
    // The limb's position is read anew each frame, so the bullet still meets a limb that swings.
    bullet->SetPosition(Lerp(start, gameObject().position(), SmoothStep(t)));
    co_await EndOfFrame();
  }
  Destroy(*bullet);

  Instantiate(PlayerData::gameCore->config.healSplash, gameObject().position());
  PlayerData::cameraMove->StartShake(kHealShakeForce, kHealShakeSeconds);
  PlayerData::vibrationProvider->Vibrate(VibrationPattern::Pop);
}

}  // namespace clamber
