/*
 * Sums up the forces on the two halves in a physics step and hands them over in one go. OnStep
 * first refreshes the look direction that Steer relies on; ApplyForces then sets gravity and drag
 * by grip and protection, gathers pushes in _resultForce and flushes it. A single timestamp,
 * _lastDamageTime, decides the protection after a revive: the revive routine renews it, and the
 * forces and the shield read it through canDamage. Dying only clears _alive, which the next step
 * picks up. LoadPosition needs an earlier SavePosition to glide back to.
 */
#include "gameplay/character/body_mover.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "common/levels/levels_data.h"
#include "common/player_data.h"
#include "engine/injection/di_container.h"
#include "gameplay/character/rope_solver.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/hazards/obstacle.h"
#include "gameplay/tags.h"
#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/material.h"
#include "platform/render/particle_system.h"
#include "platform/rope/rope.h"
#include "platform/rope/rope_world.h"
#include "platform/services/app_metrics.h"

namespace clamber {
namespace {

constexpr int kLimbsForGrip = 2;
constexpr float kEasePerSecond = 5;  // How quickly drag and force follow a change of grip.

constexpr float kFallingDrag = 1;
constexpr float kSupportedDrag = 5;
constexpr float kQuadraticDrag = 0.01F;
constexpr float kFallingRopeGravity = 1.5F;

constexpr int kPushDirections = 8;
constexpr float kPushRange = 3;

constexpr float kAllLimbsFreeBoost = 1.25F;
constexpr float kTurnForce = 1.5F;  // In force units.

constexpr float kReviveDelay = 0.5F;
constexpr float kLimbReviveInterval = 0.3F;
constexpr int kHealRefreshFrames = 3;
constexpr float kHealRate = 10;
constexpr float kShieldPulseSpeed = 6.28F;
constexpr float kShieldMeanAlpha = 0.25F;

constexpr float kLoadPositionSeconds = 1;

// The share lost grows with the square of the speed: at speed 5 and drag 1 it is 0.25, which
// leaves 3.75. From speed 10 on the clamp leaves zero, where a bare product would reverse the
// velocity.
Vec3 Dragged(Vec3 velocity, float drag) {
  return velocity * (1 - Clamp01(SqrLength(velocity) * kQuadraticDrag * drag));
}

}  // namespace

bool BodyMover::canDamage() const { return Time::now() > _lastDamageTime + config.noDamagePeriod; }

int BodyMover::aliveBalls() const {
  return CountBalls([](const BallMover& ball) { return ball.alive; });
}

int BodyMover::fixedBalls() const {
  return CountBalls([](const BallMover& ball) {
    return ball.alive && ball.currentState() == BallState::Sticked;
  });
}

// Free means carrying no item; a limb that holds a wall counts as well.
int BodyMover::CheckAliveFreeBalls() const {
  return CountBalls([](const BallMover& ball) { return ball.alive && !ball.haveItem; });
}

int BodyMover::CheckReadyBalls() const {
  return CountBalls([](const BallMover& ball) { return ball.canMove(); });
}

// Dead limbs count here too, so a single one above the surface makes this false.
bool BodyMover::inWater() const {
  return CountBalls([](const BallMover& ball) { return ball.inWater; }) == kLimbCount;
}

bool BodyMover::HaveItem() const {
  return CountBalls([](const BallMover& ball) { return ball.haveItem; }) > 0;
}

Vec3 BodyMover::headPosition() const { return half(kHead).gameObject().position(); }

Vec3 BodyMover::GetMeanPosition(bool addLookDirection) const {
  const Vec3 mean = (headPosition() + half(kRear).gameObject().position()) / 2.0F;
  return addLookDirection ? mean + PlayerData::moveDirection * config.cameraMoveOffset : mean;
}

void BodyMover::IgroreBody(Collider& collider, bool ignore) {
  for (const auto& own : config.bodyColliders) Physics::IgnoreCollision(collider, *own, ignore);
}

// A hazard strikes only on entry, so one that it spawns in has to be felt in the very first step.
void BodyMover::OnCreate() { _lastDamageTime = std::numeric_limits<double>::lowest(); }

void BodyMover::OnStart() { _ropeGravity = ropeWorld().gravity(); }

RopeWorld& BodyMover::ropeWorld() const {
  return config.balls.front()->config.connectedRope->rope().world();
}

void BodyMover::OnStep() {
  _lookDirection = Normalized(half(kHead).position() - half(kRear).position());
  ApplyForces();
}

void BodyMover::ApplyForces() {
  const bool gripping = CheckGrip();
  const bool held = isProtected() || inWater();
  const bool falling = !_alive || (!gripping && !held);
  ropeWorld().SetGravity(falling ? _ropeGravity * kFallingRopeGravity : _ropeGravity);
  ApplySupport(falling);
  if (!_alive) return;

  // Held wins over gripping: a protected body with three living limbs aims at 0.75. Otherwise a
  // grip aims at 1 and a single hold at 0.25.
  const int workingLimbs = held ? aliveBalls() : gripping ? kLimbCount : fixedBalls();
  _forceMult = Lerp(_forceMult, static_cast<float>(workingLimbs) / kLimbCount,
                    Time::step() * kEasePerSecond);

  if (gripping || isProtected()) PushFromWalls();
  if (GameManager::isPlaying() && !_isReviving && IsSteering(PlayerData::moveDirection)) {
    Steer(PlayerData::moveDirection, moveForceMult());
  }
  FlushForces(_forceMult);
}

bool BodyMover::CheckGrip() {
  const bool gripping = fixedBalls() >= kLimbsForGrip;
  if (gripping) _afterSpawn = false;
  return gripping;
}

void BodyMover::ApplySupport(bool falling) {
  _dragMult = Lerp(_dragMult, falling ? 0 : 1, Time::step() * kEasePerSecond);
  ApplyDrag(_dragMult, 1);
  for (const auto& body : config.bodyRBs) {
    body->SetDrag(Lerp(kFallingDrag, kSupportedDrag, _dragMult));
  }
}

void BodyMover::ApplyDrag(float linearDrag, float angularDrag) {
  for (const auto& body : config.bodyRBs) {
    body->SetVelocity(Dragged(body->velocity(), linearDrag));
    body->SetAngularVelocity(Dragged(body->angularVelocity(), angularDrag));
  }
}

void BodyMover::PushFromWalls() {
  for (int i = 0; i < kPushDirections; ++i) {
    const Vec3 direction = Turned(kUp, 360.0F * static_cast<float>(i) / kPushDirections);
    for (const int index : {kHead, kRear}) {
      const Ray ray{half(index).position(), direction};
      if (const auto hit = Physics::Raycast(ray, kPushRange, config.obstacleLayers)) {
        // Falls off linearly: with maxForce at 350, a wall 1.5 away pushes with 175 and one 3 away
        // not at all. The pushes of all rays that hit add up.
        _resultForce[index] -= direction * Lerp(config.maxForce, 0, hit->distance / kPushRange);
      }
    }
  }
}

void BodyMover::Steer(Vec3 move, float headMult) {
  const float along = Dot(_lookDirection, move);
  if (along > 0) {
    ForceToPoint(kRear, half(kHead).position() - move);
    _resultForce[kHead] += move * config.maxForce * headMult;
    return;
  }
  // A backward push turns the body: head and rear get opposite forces, so steering adds no net
  // pull. Facing (0, 1) with a move of (0.71, −0.71), `along` is −0.71, `between` about (0.92,
  // 0.38) and `turn` about (2.28, −0.05), which swings the head round to the right.
  const Vec3 between = Normalized(Normalized(move) + _lookDirection);
  const Vec3 turn = move - between * (along + Sign(along));
  ForceInDirection(kHead, turn);
  ForceInDirection(kRear, -turn);
}

float BodyMover::moveForceMult() const {
  return CheckAliveFreeBalls() == kLimbCount ? kAllLimbsFreeBoost : 1;
}

void BodyMover::ForceToPoint(int index, Vec3 needPosition) {
  const Vec3 offset = needPosition - half(index).position();
  // Grows with the square of the distance: 2 units off gives four times the force of 1 unit.
  _resultForce[index] += offset * Length(offset) * config.maxForce * moveForceMult();
}

void BodyMover::ForceInDirection(int index, Vec3 direction) {
  _resultForce[index] += direction * config.maxForce * kTurnForce;
}

void BodyMover::FlushForces(float factor) {
  for (const int index : {kHead, kRear}) half(index).AddForce(_resultForce[index] * factor);
  // The other methods add to this sum, so it has to start each step at zero.
  _resultForce = {};
}

void BodyMover::OnUpdate() {
  if (Time::frame() % kHealRefreshFrames == 0) {
    for (const auto& effect : {config.healFXHead, config.healFXBody}) {
      if (effect) effect->SetRate(_isReviving ? kHealRate : 0);
    }
  }
  if (config.shieldHeadGO) UpdateShield();
}

void BodyMover::UpdateShield() {
  const bool shielded = _alive && !canDamage();
  // Has to run before SetActive: activeSelf still tells the last frame's state, so the trigger
  // fires once, as the shield goes out.
  if (!shielded && config.shieldHeadGO->activeSelf()) animator().SetTrigger(Tags::kLiveParam);
  config.shieldHeadGO->SetActive(shielded);
  const auto pulse = static_cast<float>(std::sin(Time::now() * kShieldPulseSpeed)) + 1;
  // `pulse` runs from 0 to 2, so alpha swings between 0 and 0.5 about once a second.
  config.shieldMaterial->color = kWhite.WithAlpha(shielded ? pulse * kShieldMeanAlpha : 0);
}

void BodyMover::Die(const Obstacle& obstacle) {
  _alive = false;
  const Vec2Int place(obstacle.gameObject().position());
  SendAppMetric("player_die", {{"level_id", DIContainer::GetAsSingle<ILevelsData>()->idLevel()},
                               {"obstacle", std::string(obstacle.kindName())},
                               {"position", fmt::format("{},{}", place.x, place.y)}});
}

void BodyMover::Revive(bool forCoins) {
  if (!_isReviving) StartRoutine(ReviveRoutine(forCoins));
}

Routine BodyMover::ReviveRoutine(bool forCoins) {
  _isReviving = true;
  co_await Seconds(kReviveDelay);

  _lastDamageTime = Time::now();
  // The body may be alive with only limbs lost; the idle trigger is then left out.
  if (!std::exchange(_alive, true)) animator().SetTrigger(Tags::kIdleParam);
  for (const Ref<BallMover>& ball : config.balls) {
    if (ball->alive) continue;
    ball->Revive(config.noDamagePeriod, forCoins);
    co_await Seconds(kLimbReviveInterval);
    // Restarts the protection after each limb, so it runs in full from the last one. With two dead
    // limbs and a noDamagePeriod of 3, it ends about 4.1 seconds after the call: 0.5 + 2 × 0.3 +
    // 3.
    _lastDamageTime = Time::now();
  }
  _isReviving = false;
}

void BodyMover::SavePosition() {
  for (const int index : {kHead, kRear}) {
    _snapshot.halves[index] = {half(index).position(), half(index).rotation()};
  }
  for (int i = 0; i < kLimbCount; ++i) {
    _snapshot.ballPositions[i] = config.balls[i]->gameObject().position();
    _snapshot.ballStates[i] = config.balls[i]->currentState();
  }
}

Routine BodyMover::LoadPosition() {
  const auto switchState = [](BallMover& ball, BallState state) {
    ball.needState = state;
    ball.SwitchState();
  };
  for (int i = 0; i < kLimbCount; ++i) {
    config.balls[i]->needPosition = _snapshot.ballPositions[i];
    switchState(*config.balls[i], BallState::Picked);
  }
  for (const auto& body : config.bodyRBs) body->SetKinematic(true);

  for (float t = 0; t < 1; t += Time::delta() / kLoadPositionSeconds) {
    for (int i = 0; i < kLimbCount; ++i) {
      GameObject& limb = config.balls[i]->gameObject();
      // Starts from where the limb is now, not from where the glide began, so it closes in ever
      // faster: passes at t of 0.25 and 0.5 leave 0.75 × 0.5 = 0.375 of the way.
      limb.SetPosition(Lerp(limb.position(), _snapshot.ballPositions[i], t));
    }
    for (const int index : {kHead, kRear}) {
      RigidBody& body = half(index);
      body.SetPosition(Lerp(body.position(), _snapshot.halves[index].position, t));
      body.SetRotation(Lerp(body.rotation(), _snapshot.halves[index].rotation, t));
    }
    co_await NextFrame();
  }

  for (const auto& body : config.bodyRBs) body->SetKinematic(false);
  for (int i = 0; i < kLimbCount; ++i) switchState(*config.balls[i], _snapshot.ballStates[i]);
  // Set last, so a dead body gets no steering or wall push before its pose is back.
  _alive = true;
}

}  // namespace clamber
