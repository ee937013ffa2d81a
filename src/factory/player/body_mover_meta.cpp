#include "factory/player/body_mover_meta.h"

#include "common/player_data.h"
#include "gameplay/tags.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace clamber::meta {
namespace {

constexpr float kMaxForce = 150;
constexpr float kHeadPull = 1.5F;  // In force units.
constexpr float kRayLift = 1;
constexpr float kMinSqrStep = 1;

constexpr float kHeadTurnSpeed = 20;
constexpr float kMaxTurnError = 45;
constexpr float kSpinPerRadian = 50;

}  // namespace

void BodyMoverMeta::AngularStabilization(RigidBody& body, Quat needRotation, float speed) {
  const AxisAngle error = ToAxisAngle(needRotation * Inverse(body.rotation()));
  if (!IsFinite(error.axis)) return;
  const float shortest = error.degrees > 180 ? error.degrees - 360 : error.degrees;
  const float radians = Clamp(shortest, -kMaxTurnError, kMaxTurnError) * kDegToRad;
  body.SetAngularVelocity(
      Lerp(body.angularVelocity(), error.axis * radians * kSpinPerRadian, Time::step() * speed));
}

void BodyMoverMeta::OnStart() {
  BodyMover::OnStart();
  config.maxForce = kMaxForce;
}

void BodyMoverMeta::OnStep() {
  BodyMover::OnStep();
  AngularStabilization(half(kHead), LookRotation(-lookDirection()), kHeadTurnSpeed);
}

void BodyMoverMeta::ApplyForces() {
  const bool gripping = CheckGrip();
  const bool supported = alive() && (gripping || isProtected());
  ApplySupport(!supported);
  if (!alive()) return;

  if (supported) PushFromWalls();
  if (!isReviving() && SqrLength(PlayerData::moveDirection) > kMinSqrSteering) {
    Steer(PlayerData::moveDirection, kHeadPull);
  }
  FlushForces(1);
}

bool BodyMoverMeta::GetMovePoint(Vec3 direction, Vec3 point) {
  FlattenLookDirection();
  const Vec3 offset = FromToRotation(kForward, direction) * ballsRayOffset[lastBallNum()] *
                      gameObject().localScale().x;
  const Ray down{point + kUp * kRayLift + direction + offset, -kUp};
  const auto hit = Physics::Raycast(down, kReach, config.obstacleLayers);
  if (!hit || hit->collider->gameObject().layer() != Layers::kWalls ||
      !IsWorthAStep(hit->point, kMinSqrStep)) {
    return false;
  }
  SetMovePoint(hit->point, hit->collider->gameObject());
  return true;
}

}  // namespace clamber::meta
