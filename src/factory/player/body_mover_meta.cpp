#include "factory/player/body_mover_meta.h"

#include <algorithm>
#include <span>
#include <utility>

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
constexpr float kAimPast = 6;             ///< Along the walk, where a way round heads for.
constexpr float kCornerClearance = 0.8F;  ///< Past a corner, for the body is wider than its head.
constexpr float kHalfWidth = 0.5F;        ///< Of the body, from its middle to its limbs' sides.
constexpr float kCornerReached = 0.4F;
constexpr float kStillInTheWay = 3;  ///< Ahead of the head, along the walk.
constexpr float kRoundPatience = 4;  ///< Seconds at most on the way to a corner.
constexpr int kMaxInARow = 4;        ///< Solids that stand side by side and are gone round as one.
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

Collider* BodyMoverMeta::SolidAt(Vec3 floor, const Collider& besides) {
  std::array<Collider*, 8> found{};
  const std::size_t count =
      Physics::OverlapSphere(floor + kUp, kHalfWidth, found, LayerMask{Layers::kDefault});
  const auto solids = std::span(found).first(count);
  const auto solid = std::ranges::find_if(solids, [&besides](const Collider* other) {
    return other != &besides && !other->isTrigger();
  });
  return solid == solids.end() ? nullptr : *solid;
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

std::array<Vec3, 3> BodyMoverMeta::HeadAndShoulders(Vec3 wanted) const {
  const Vec3 side = Cross(kUp, wanted) * kShoulder;
  return {headPosition(), headPosition() + side, headPosition() - side};
}

std::optional<RaycastHit> BodyMoverMeta::FaceAhead(Vec3 wanted) const {
  std::optional<RaycastHit> nearest;
  for (const Vec3& from : HeadAndShoulders(wanted)) {
    const auto hit = CastForSolid(from, from + wanted * kLookAhead);
    if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
  }
  return nearest;
}

bool BodyMoverMeta::InTheWay(const Round& round, Vec3 wanted) const {
  return std::ranges::any_of(HeadAndShoulders(wanted), [&](const Vec3& from) {
    const auto hit = CastForSolid(from, from + wanted * kStillInTheWay);
    return hit && round.Has(*hit->collider);
  });
}

Collider* BodyMoverMeta::Blocker(const Round& round) {
  const Vec3 lift = kUp * kRayLift;
  const Vec3 from = round.Corner(round.side);
  const Vec3 to = round.Corner(round.NextSide());
  if (Collider* solid = SolidAt(from, *round.solid)) return solid;
  // Halfway along the side, where the body brushes past the solid's middle.
  if (Collider* solid = SolidAt((from + to) / 2.0F, *round.solid)) return solid;
  const auto hit = CastForSolid(from + lift, to + lift);
  return hit ? hit->collider : nullptr;
}

BodyMoverMeta::Round BodyMoverMeta::Round::Of(Collider& solid, Vec3 out, Vec2 side) {
  const Bounds bounds = solid.bounds();
  const Vec3 along = Cross(kUp, out);
  return {.solid = solid,
          .middle = bounds.center * Vec3(1, 0, 1),
          .out = out,
          .along = along,
          .reach = {std::abs(Dot(bounds.extents, out)) + kCornerClearance,
                    std::abs(Dot(bounds.extents, along)) + kCornerClearance},
          .side = side};
}

std::optional<BodyMoverMeta::Round> BodyMoverMeta::WayRound(Collider& solid, Vec3 out,
                                                            float end) const {
  Round round = Round::Of(solid, out, {1, end});
  const Vec3 lift = kUp * headPosition().y;
  // Past that end may stand something else, in a row with it: the row is gone round as one.
  for (int solids = 1; solids <= kMaxInARow; ++solids) {
    Collider* blocker = Blocker(round);
    if (blocker == nullptr) {
      // A corner that only a wall's far side has room for is not on this side of the wall.
      const auto hit = CastForSolid(headPosition(), round.Corner(round.side) + lift);
      if (hit && !round.Has(*hit->collider)) return std::nullopt;
      return round;
    }
    if (round.Has(*blocker)) return std::nullopt;
    std::vector<Ref<Collider>> row = std::move(round.row);
    row.emplace_back(round.solid);
    round = Round::Of(*blocker, out, {1, end});
    round.row = std::move(row);
  }
  return std::nullopt;
}

bool BodyMoverMeta::StartRounding(const RaycastHit& face, Vec3 normal, Vec3 wanted) {
  // The box's own axes, for a round machine's face turns with where it is touched.
  const Vec3 out = std::abs(normal.x) > std::abs(normal.z) ? Vec3(Sign(normal.x), 0, 0)
                                                           : Vec3(0, 0, Sign(normal.z));
  // The shorter way to a point past the solid, straight on from the head.
  const Vec3 head = headPosition() * Vec3(1, 0, 1);
  const Vec3 beyond = head + wanted * kAimPast;
  std::optional<Round> best;
  float shortest = 0;
  for (const float end : {1.0F, -1.0F}) {
    auto round = WayRound(*face.collider, out, end);
    if (!round) continue;
    const Vec3 corner = round->Corner(round->side);
    const float length = Distance(head, corner) + Distance(corner, beyond);
    if (!best || length < shortest) {
      best = std::move(round);
      shortest = length;
    }
  }
  if (!best) return false;
  _round = std::move(*best);
  _sidling = Sidling::Rounding;
  return true;
}

std::optional<Vec3> BodyMoverMeta::KeepRounding(Vec3 wanted) {
  _round.time += Time::delta();
  // A wobbling thumb points past the solid now and then: only a clear way for a moment ends it.
  _round.clearTime = InTheWay(_round, wanted) ? 0 : _round.clearTime + Time::delta();
  if (_round.clearTime > kPatience || _round.time > kRoundPatience) return std::nullopt;
  const Vec3 head = headPosition() * Vec3(1, 0, 1);
  if (Length(_round.Corner(_round.side) - head) < kCornerReached) {
    // Turned the corner, and the solid is still in the way: on to the next, if there is room.
    if (Blocker(_round) != nullptr) return std::nullopt;
    _round.side = _round.NextSide();
    ++_round.turns;
    _round.time = 0;
  }
  return Normalized(_round.Corner(_round.side) - head);
}

Vec3 BodyMoverMeta::SlideAlongSolids(Vec3 direction) {
  const float speed = Length(direction);
  if (speed == 0) return direction;
  const Vec3 wanted = direction / speed;

  if (_sidling == Sidling::Rounding) {
    if (const auto way = KeepRounding(wanted)) return *way * speed;
    _sidling = Sidling::Free;
    _round = {};
  }

  const auto face = FaceAhead(wanted);
  const Vec3 normal = face ? Normalized(face->normal * Vec3(1, 0, 1)) : Vec3{};
  const float into = -Dot(wanted, normal);
  if (!face || !IsFinite(normal) || into <= 0) {
    _sidling = Sidling::Free;
    _pressedTime = 0;
    return direction;
  }

  const Vec3 along = wanted + normal * into;
  const float share = Length(along);
  // A wobbling thumb pushes now more, now less head on: being pressed wears off as slowly.
  const bool headOn = share < kRoundShare && face->distance < kPressed;
  _pressedTime = std::max(0.0F, _pressedTime + (headOn ? 1.0F : -1.0F) * Time::delta());
  _sidling = _pressedTime > 0 ? Sidling::Pressed : Sidling::Free;
  if (headOn && _pressedTime > kPatience && StartRounding(*face, normal, wanted)) {
    _pressedTime = 0;
    return Normalized(_round.Corner(_round.side) - headPosition() * Vec3(1, 0, 1)) * speed;
  }

  if (share < 0.01F) return direction;
  const Vec3 slide = along / share * std::max(share, kMinSlide);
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

std::optional<RaycastHit> BodyMoverMeta::FloorShortOfSolids(Vec3 from, Vec3 column) const {
  if (const auto face = CastForSolid(from, column)) {
    column = face->point - Normalized(column - from) * kStepClearance;
  }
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
  const auto floor = FloorShortOfSolids(
      head, head + FromToRotation(kForward, Normalized(lookDirection())) * stance);
  if (!floor) return false;
  balls()[stray]->SwitchPoint(floor->point, floor->collider->gameObject(), moveTime);
  return true;
}

bool BodyMoverMeta::GetMovePoint(Vec3 direction, Vec3 point) {
  FlattenLookDirection();
  const Vec3 offset = FromToRotation(kForward, direction) * ballsRayOffset[lastBallNum()] *
                      gameObject().localScale().x;
  const auto floor = FloorShortOfSolids(point, point + direction + offset);
  if (!floor || !IsWorthAStep(floor->point, kMinSqrStep)) return false;
  SetMovePoint(floor->point, floor->collider->gameObject());
  return true;
}

}  // namespace clamber::meta
