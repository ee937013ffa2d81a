#include "gameplay/character/body_mover.h"
#include "gameplay/tags.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace clamber {
namespace {

// Refusing backward steps for a while gives the body time to turn round.
constexpr int kBackwardRefusals = 6;

// Hands look ahead, feet more to the sides. In degrees from the direction of travel.
constexpr int kHandFirstAngle = 0;
constexpr int kFootFirstAngle = 30;
constexpr int kFanWidth = 45;
constexpr int kFanStep = 10;

constexpr float kMinStepSqrDistance = 3;
constexpr float kOpenAirDelay = 0.5F;  // Seconds without a hold before a hand grabs at nothing.
constexpr float kKickShare = 0.25F;    // Of the reach.

}  // namespace

bool BodyMover::MoveInDirection(Vec3 direction, float moveTime) {
  if (fixedBalls() > 0 && Dot(direction, _lookDirection) <= 0 && _moveFails < kBackwardRefusals) {
    ++_moveFails;
    return false;
  }
  _moveFails = 0;

  // Two limbs always stay behind; with more than two to spare, three must be at rest.
  const int limbsNeeded = CheckAliveFreeBalls() > 2 ? 3 : 2;
  if (CheckReadyBalls() < limbsNeeded || !GetNextBall()) return false;

  BallMover& ball = currentBall();
  const bool isHand = ball.type() == BallType::Hand;
  if (!GetMovePoint(direction, half(isHand ? kHead : kRear).position())) return false;

  ball.SwitchPoint(_movePoint, _targetTransform, moveTime);
  if (isHand) lastHandMoveTime = Time::now();
  return true;
}

bool BodyMover::GetNextBall() {
  for (int tries = 0; tries < kLimbCount; ++tries) {
    _lastBallNum = (_lastBallNum + 1) % kLimbCount;
    if (currentBall().canMove()) return true;
  }
  return false;
}

bool BodyMover::GetMovePoint(Vec3 direction, Vec3 point) {
  const bool isHand = currentBall().type() == BallType::Hand;
  const bool swimming = isHand ? inWater() : currentBall().inWater;
  if (!swimming && SearchFan(direction, point, isHand ? kHandFirstAngle : kFootFirstAngle)) {
    return true;
  }
  _lastRayDirection = -_lastRayDirection;

  if (isHand && !swimming) {
    const Vec3 openAir = point + direction * kReach;
    if (Time::now() - lastHandMoveTime <= kOpenAirDelay ||
        Physics::Linecast(point, openAir, config.obstacleLayers)) {
      return false;
    }
    _movePoint = openAir;
    return true;
  }
  if (!isHand && swimming) {
    const Vec3 kick = point - direction * kReach * kKickShare;
    const auto hit = Physics::Linecast(point, kick, config.obstacleLayers);
    _movePoint = hit ? hit->point : kick;
    return true;
  }
  return false;
}

bool BodyMover::SearchFan(Vec3 direction, Vec3 point, int firstAngle) {
  const auto castForWall = [&](float degrees) {
    auto hit = Physics::Linecast(point, point + Turned(direction, degrees) * kReach,
                                 config.obstacleLayers);
    if (hit && hit->collider->gameObject().layer() != Layers::kWalls) hit.reset();
    return hit;
  };

  for (int angle = firstAngle; angle < firstAngle + kFanWidth; angle += kFanStep) {
    const float degrees = static_cast<float>(angle) * _lastRayDirection;
    const auto first = castForWall(degrees);
    const auto hit = first ? first : castForWall(-degrees);
    if (!hit || !IsWorthAStep(hit->point, kMinStepSqrDistance)) continue;

    SetMovePoint(hit->point, hit->collider->gameObject());
    if (first) _lastRayDirection = -_lastRayDirection;  // The next limb tries the other side first.
    return true;
  }
  return false;
}

bool BodyMover::IsWorthAStep(Vec3 point, float minSqrDistance) const {
  return _afterSpawn || SqrLength(point - currentBall().gameObject().position()) > minSqrDistance;
}

void BodyMover::SetMovePoint(Vec3 point, Ref<GameObject> target) {
  _movePoint = point;
  _targetTransform = target;
}

}  // namespace clamber
