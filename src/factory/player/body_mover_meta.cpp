#include "factory/player/body_mover_meta.h"

#include <algorithm>
#include <span>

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
constexpr float kLookAhead = 1.3F;        ///< From the head, along the walk.
constexpr float kShoulder = 0.6F;         ///< Either side of the head, where the body brushes by.
constexpr float kMinSlide = 0.6F;         ///< Of the speed, once the walk is turned along a face.
constexpr float kRoundShare = 0.5F;       ///< Below this share along the face, pushing is head on.
constexpr float kPressed = 0.8F;          ///< From the head to a face that it is pressed against.
constexpr float kPatience = 0.3F;         ///< Seconds pressed head on before the body sidles round.
constexpr float kCornerClearance = 0.8F;  ///< Past a corner, for the body is wider than its head.
constexpr float kCornerReached = 0.4F;
constexpr float kStillInTheWay = 3;      ///< Ahead of the head, along the walk.
constexpr float kRoundPatience = 4;      ///< Seconds at most on the way to a corner.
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

bool BodyMoverMeta::IsOpen(Vec3 floor, const Collider& besides) {
  std::array<Collider*, 8> found{};
  const std::size_t count = Physics::OverlapSphere(floor + kUp, kCornerClearance * 0.75F, found,
                                                   LayerMask{Layers::kDefault});
  return std::ranges::none_of(std::span(found).first(count), [&besides](const Collider* other) {
    return other != &besides && !other->isTrigger();
  });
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

Vec3 BodyMoverMeta::SlideAlongSolids(Vec3 direction) {
  const float speed = Length(direction);
  if (speed == 0) return direction;
  const Vec3 wanted = direction / speed;
  const Vec3 head = headPosition() * Vec3(1, 0, 1);

  // Sidling round: to the corner, while what is sidled round stands in the way.
  if (_roundedSolid) {
    const Vec3 toCorner = _roundCorner - head;
    _roundTime += Time::delta();
    const auto ahead = CastForSolid(headPosition(), headPosition() + wanted * kStillInTheWay);
    if (Length(toCorner) > kCornerReached && ahead && ahead->collider == _roundedSolid.get() &&
        _roundTime < kRoundPatience) {
      return Normalized(toCorner) * speed;
    }
    _roundedSolid = {};
  }

  const Vec3 side = Cross(kUp, wanted) * kShoulder;
  std::optional<RaycastHit> nearest;
  for (const Vec3& from : {headPosition(), headPosition() + side, headPosition() - side}) {
    const auto hit = CastForSolid(from, from + wanted * kLookAhead);
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  }
  const Vec3 normal = nearest ? Normalized(nearest->normal * Vec3(1, 0, 1)) : Vec3{};
  const float into = -Dot(wanted, normal);
  if (!nearest || !IsFinite(normal) || into <= 0) {
    _pressedTime = 0;
    return direction;
  }

  const Vec3 along = wanted + normal * into;
  const float share = Length(along);
  // A wobbling thumb pushes now more, now less head on: being pressed wears off as slowly.
  const bool pressed = share < kRoundShare && nearest->distance < kPressed;
  _pressedTime = std::max(0.0F, _pressedTime + (pressed ? 1.0F : -1.0F) * Time::delta());
  if (pressed) {
    if (_pressedTime > kPatience) {
      // Round the nearer end of the face, clear of the corner by the body's width, unless
      // something else stands there: then the other end.
      Collider& solid = *nearest->collider;
      const Bounds bounds = solid.bounds();
      const Vec3 face = Normalized(Cross(kUp, normal));
      const Vec3 extents = bounds.extents * Vec3(1, 0, 1);
      const auto cornerAt = [&](float end) {
        return bounds.center * Vec3(1, 0, 1) +
               normal * (std::abs(Dot(extents, normal)) + kCornerClearance) +
               face * end * (std::abs(Dot(extents, face)) + kCornerClearance);
      };
      const float nearer = Dot(nearest->point - bounds.center, face) >= 0 ? 1.0F : -1.0F;
      for (const float end : {nearer, -nearer}) {
        if (!IsOpen(cornerAt(end), solid)) continue;
        _roundCorner = cornerAt(end);
        _roundedSolid = solid;
        _roundTime = 0;
        _pressedTime = 0;
        return Normalized(_roundCorner - head) * speed;
      }
    }
  }
  if (share < 0.01F) return direction;
  const Vec3 slide = along / share * std::max(share, kMinSlide);
  const float nearness = 1 - nearest->distance / kLookAhead;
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
  Vec3 column = head + FromToRotation(kForward, Normalized(lookDirection())) * stance;
  if (const auto face = CastForSolid(head, column)) {
    column = face->point - Normalized(column - head) * kStepClearance;
  }
  const auto hit = Physics::Raycast({column + kUp * kRayLift, -kUp}, kReach, config.obstacleLayers);
  if (!hit || hit->collider->gameObject().layer() != Layers::kWalls) return false;
  balls()[stray]->SwitchPoint(hit->point, hit->collider->gameObject(), moveTime);
  return true;
}

bool BodyMoverMeta::GetMovePoint(Vec3 direction, Vec3 point) {
  FlattenLookDirection();
  const Vec3 offset = FromToRotation(kForward, direction) * ballsRayOffset[lastBallNum()] *
                      gameObject().localScale().x;
  // A limb that would plant inside a counter's footprint stops short of its face instead, or it
  // holds the body against that face.
  Vec3 column = point + direction + offset;
  if (const auto face = CastForSolid(point, column)) {
    column = face->point - Normalized(column - point) * kStepClearance;
  }
  const Ray down{column + kUp * kRayLift, -kUp};
  const auto hit = Physics::Raycast(down, kReach, config.obstacleLayers);
  if (!hit || hit->collider->gameObject().layer() != Layers::kWalls ||
      !IsWorthAStep(hit->point, kMinSqrStep)) {
    return false;
  }
  SetMovePoint(hit->point, hit->collider->gameObject());
  return true;
}

}  // namespace clamber::meta
