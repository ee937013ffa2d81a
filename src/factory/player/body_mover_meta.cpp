#include "factory/player/body_mover_meta.h"

#include <algorithm>

#include "common/player_data.h"
#include "gameplay/character/ball_mover.h"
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

constexpr int kMaxTriggersPassed = 4;
constexpr float kLookAhead = 1.3F;  ///< From the head, along the walk.
constexpr float kShoulder = 0.6F;   ///< Either side of the head, where the body brushes by.
constexpr float kHeadOn = 0.35F;    ///< Below this share of the walk along a face, it is not leant.
constexpr float kMinSlide = 0.6F;   ///< Of the speed, along a face that the thumb leans along.
constexpr float kHoldStill = 1;     ///< Walk against each unit a second of sliding along a face.
constexpr float kStepClearance = 0.35F;  ///< Between a foot and a face that it would step into.
constexpr float kStrayLimb = 1.8F;       ///< From under the head, at rest.
constexpr float kStanceBack = 1;         ///< A limb stands this much behind where it steps to.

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

std::optional<RaycastHit> BodyMoverMeta::CastForSolid(Vec3 from, Vec3 to) {
  // Counters, machines and walls are on the default layer, with the stations' triggers.
  const LayerMask solids{Layers::kDefault};
  for (int i = 0; i < kMaxTriggersPassed; ++i) {
    auto hit = Physics::Linecast(from, to, solids);
    if (!hit || !hit->collider->isTrigger()) return hit;
    // A cast ignores what it starts inside: going on from just past the face passes the trigger.
    from = hit->point + Normalized(to - from) * 0.01F;
  }
  return std::nullopt;
}

std::optional<RaycastHit> BodyMoverMeta::FaceAhead(Vec3 wanted) const {
  const Vec3 side = Cross(kUp, wanted) * kShoulder;
  std::optional<RaycastHit> nearest;
  for (const Vec3& from : {headPosition(), headPosition() + side, headPosition() - side}) {
    const auto hit = CastForSolid(from, from + wanted * kLookAhead);
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  }
  return nearest;
}

Vec3 BodyMoverMeta::SlideAlongSolids(Vec3 direction) const {
  const float speed = Length(direction);
  if (speed == 0) return direction;
  const Vec3 wanted = direction / speed;
  const auto face = FaceAhead(wanted);
  if (!face) return direction;
  const Vec3 normal = Normalized(face->normal * Vec3(1, 0, 1));
  const float into = -Dot(wanted, normal);
  if (!IsFinite(normal) || into <= 0) return direction;

  // What is left of the walk along the face is the thumb's lean. Too slight a lean leaves the walk
  // straight into the face, which holds the body square to it; a clear one is walked along the
  // face, to that side, at a pace that the steps keep up with.
  const Vec3 along = wanted + normal * into;
  const float lean = Length(along);
  if (lean < kHeadOn) {
    // Pushed against the face, a body that came to it aslant would slide along it as it squares
    // up: the walk leans against that, so that the body stands where it met the face.
    const Vec3 velocity = half(kHead).velocity() * Vec3(1, 0, 1);
    const Vec3 sliding = velocity - normal * Dot(velocity, normal);
    return direction - sliding * kHoldStill * speed;
  }
  const Vec3 slide = along / lean * std::max(lean, kMinSlide);
  const float nearness = 1 - face->distance / kLookAhead;
  return Lerp(wanted, slide, nearness) * speed;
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

Vec3 BodyMoverMeta::ShortOfSolids(Vec3 from, Vec3 to) {
  const auto face = CastForSolid(from, to);
  return face ? face->point - Normalized(to - from) * kStepClearance : to;
}

std::optional<RaycastHit> BodyMoverMeta::FloorShortOfSolids(Vec3 from, Vec3 ahead,
                                                            Vec3 aside) const {
  // Along the walk first, then aside: a limb reaches round no end of a face that the walk meets,
  // and through no solid on the straight way either.
  const Vec3 corner = ShortOfSolids(from, from + ahead);
  const Vec3 column = ShortOfSolids(from, ShortOfSolids(corner, corner + aside));
  auto hit = Physics::Raycast({column + kUp * kRayLift, -kUp}, kReach, config.obstacleLayers);
  if (!hit || hit->collider->gameObject().layer() != Layers::kWalls) return std::nullopt;
  return hit;
}

bool BodyMoverMeta::GatherLimbs(float moveTime) {
  const Vec3 head = headPosition();
  const auto strayOf = [head](const BallMover& ball) {
    return Length((ball.gameObject().position() - head) * Vec3(1, 0, 1));
  };
  int stray = -1;
  for (int i = 0; i < kLimbCount; ++i) {
    const BallMover& ball = *balls()[i];
    if (ball.canMove() && strayOf(ball) > (stray < 0 ? kStrayLimb : strayOf(*balls()[stray]))) {
      stray = i;
    }
  }
  if (stray < 0) return false;

  FlattenLookDirection();
  const Vec3 stance =
      (ballsRayOffset[stray] - kForward * kStanceBack) * gameObject().localScale().x;
  const Quat facing = FromToRotation(kForward, Normalized(lookDirection()));
  const auto floor = FloorShortOfSolids(head, facing * (stance * Vec3(0, 0, 1)),
                                        facing * (stance * Vec3(1, 0, 0)));
  if (!floor) return false;
  balls()[stray]->SwitchPoint(floor->point, floor->collider->gameObject(), moveTime);
  return true;
}

bool BodyMoverMeta::GetMovePoint(Vec3 direction, Vec3 point) {
  FlattenLookDirection();
  const Quat facing = FromToRotation(kForward, direction);
  const Vec3 offset = ballsRayOffset[lastBallNum()] * gameObject().localScale().x;
  const auto floor = FloorShortOfSolids(point, direction + facing * (offset * Vec3(0, 0, 1)),
                                        facing * (offset * Vec3(1, 0, 0)));
  if (!floor || !IsWorthAStep(floor->point, kMinSqrStep)) return false;
  SetMovePoint(floor->point, floor->collider->gameObject());
  return true;
}

}  // namespace clamber::meta
