#include "gameplay/camera/camera_move.h"

#include <algorithm>

#include "common/player_data.h"
#include "engine/injection/di_container.h"
#include "gameplay/character/body_mover.h"
#include "gameplay/items/item.h"
#include "gameplay/levels/level.h"
#include "gameplay/levels/levels_manager.h"
#include "platform/core/environment.h"
#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"

namespace clamber {
namespace {

constexpr float kShakePerForce = 0.1F;  // Units from side to side.
constexpr float kMinNoiseSpan = 5;
constexpr float kMaxNoiseSpan = 10;

/// In [−0.5, 0.5], and calmer as `remaining` falls to 0.
float ShakeNoise(RandomGenerator& random, float remaining) {
  const float x = random.Range(kMinNoiseSpan, kMaxNoiseSpan);
  const float y = random.Range(kMinNoiseSpan, kMaxNoiseSpan);
  return PerlinNoise(x * remaining, y * remaining) - 0.5F;
}

struct Limits {
  Vec2 low;
  Vec2 high;
};

/// Over which the finish's hold on the view comes in, so that the view rises smoothly as the body
/// comes.
constexpr float kFinishFade = 2;

/// How far the middle of a view of `view` may go, for the view to stay inside the box of `center`
/// and `size`, or at most `reachBelow` under it and `reachAbove` over it.
Limits LimitsFor(Vec2 center, Vec2 size, Vec2 view, float reachBelow, float reachAbove) {
  // A level smaller than the view centres it on that axis, rather than letting the limits cross.
  const Vec2 play = glm::max(size - view, 0.0F) / 2.0F;
  // And one little taller than the view stays near enough to centred.
  const Vec2 below(0, std::min(reachBelow, play.y));
  const Vec2 above(0, std::min(reachAbove, play.y));
  return {center - play - below, center + play + above};
}

}  // namespace

void CameraMove::OnCreate() { PlayerData::cameraMove = this; }

void CameraMove::SwitchToPlayer(BodyMover& bodyMover) {
  _bodyMover = bodyMover;
  _currentState = CameraState::FollowPlayer;
}

void CameraMove::SwitchToPosition(Vec3 position, bool ignoreBounds) {
  gameObject().SetPosition(ignoreBounds ? position : Limit2Bound(position));
  _currentState = CameraState::Idle;
}

void CameraMove::ShowTarget(Vec3 targetPosition, float goToPeriod, float showPeriod,
                            float goFromPeriod) {
  _targetPosition = LimitIfBounded(targetPosition);
  _lastCameraPosition = gameObject().position();
  _movingToPeriod = goToPeriod;
  _waitingPeriod = showPeriod;
  _movingFromPeriod = goFromPeriod;
  _movingTime = 0;
  _currentState = CameraState::MovingToTarget;
}

void CameraMove::StartShake(float force, float duration) {
  _shakeForce = force;
  _shakeDuration = duration;
  _shakeTime = 0;
  _isShaking = true;
}

void CameraMove::OnLateUpdate() {
  if (config.useBounds && (!_boundsCollider || _limitsScreenSize != Screen::size()))
    RefreshLimits();
  StepState();
  if (_isShaking) gameObject().SetPosition(gameObject().position() + NextShakeOffset());
}

void CameraMove::RefreshLimits() {
  const BoxCollider& box = *DIContainer::GetAsSingle<ILevelsManager>()->level()->config.levelBounds;
  _boundsCollider = box;
  _limitsScreenSize = Screen::size();

  const Camera& camera = *Camera::main();
  const float depth = -camera.gameObject().position().z;
  const Vec2 low(camera.ViewportToWorldPoint({0, 0, depth}));
  const Vec2 high(camera.ViewportToWorldPoint({1, 1, depth}));
  // The camera may sit off the point that the rig looks at, and the view is kept in, not the rig.
  const Vec2 rigToView = (low + high) / 2.0F - Vec2(gameObject().position());
  const float viewHeight = high.y - low.y;
  const Limits limits = LimitsFor(Vec2(box.bounds().center) - rigToView, box.config.size,
                                  high - low, config.reachBelow, config.topCover * viewHeight);
  leftLimit = limits.low.x;
  rightLimit = limits.high.x;
  downLimit = limits.low.y;
  topLimit = limits.high.y;

  _viewTop = high.y - gameObject().position().y - config.topCover * viewHeight;
  _viewBottom = low.y - gameObject().position().y + config.bodyAbove * viewHeight;
}

CameraMove::FinishFloor CameraMove::FinishFloorNow() const {
  if (config.finishNear <= 0 || !_boundsCollider) return {};
  const Ref<Level> level = DIContainer::GetAsSingle<ILevelsManager>()->level();
  const Ref<Item> doll = level ? level->finish() : nullptr;
  if (!doll) return {};
  const Vec3 body = _bodyMover->GetMeanPosition(false);
  const Vec3 finish = doll->gameObject().position();
  const float hold = InverseLerp(config.finishNear, config.finishNear - kFinishFade,
                                 Distance(Vec2(body), Vec2(finish)));
  // Where the rig shows the finish's top at the edge of the cover, and where it shows the body at
  // its lowest.
  const float showsFinish = finish.y + config.finishTop - _viewTop;
  const float keepsBody = body.y - _viewBottom;
  return {.y = std::min(showsFinish, keepsBody), .hold = hold};
}

Vec3 CameraMove::Raise(Vec3 goal, FinishFloor floor) {
  if (floor.hold > 0 && floor.y > goal.y) goal.y += (floor.y - goal.y) * floor.hold;
  return goal;
}

Vec3 CameraMove::Limit2Bound(Vec3 needPosition) const {
  return {glm::clamp(Vec2(needPosition), Vec2(leftLimit, downLimit), Vec2(rightLimit, topLimit)),
          needPosition.z};
}

Vec3 CameraMove::LimitIfBounded(Vec3 needPosition) const {
  return config.useBounds ? Limit2Bound(needPosition) : needPosition;
}

void CameraMove::StepState() {
  switch (_currentState) {
    case CameraState::Idle:
      break;
    case CameraState::MovingToTarget:
      if (Fly(_lastCameraPosition, _targetPosition, _movingToPeriod)) {
        _waitingTime = 0;
        _currentState = CameraState::Waiting;
      }
      break;
    case CameraState::Waiting:
      if (_waitingTime < _waitingPeriod) {
        _waitingTime += Time::delta();
        break;
      }
      _lastPlayerPosition = LimitIfBounded(_bodyMover->GetMeanPosition(false));
      _movingTime = 0;
      _currentState = CameraState::MovingToPlayer;
      break;
    case CameraState::MovingToPlayer:
      if (Fly(_targetPosition, _lastPlayerPosition, _movingFromPeriod)) {
        _currentState = CameraState::FollowPlayer;
      }
      break;
    case CameraState::FollowPlayer: {
      const FinishFloor floor = FinishFloorNow();
      const Vec3 goal = LimitIfBounded(Raise(_bodyMover->GetMeanPosition(true), floor));
      const Vec3 smoothed = SmoothDamp(gameObject().position(), goal, _currentSpeed,
                                       config.followTime, Time::delta());
      // The smoothing would lag behind the body's last climb to the finish.
      gameObject().SetPosition(LimitIfBounded(Raise(smoothed, floor)));
    } break;
  }
}

bool CameraMove::Fly(Vec3 from, Vec3 to, float period) {
  const bool arrived = _movingTime >= period;
  gameObject().SetPosition(arrived ? to : Lerp(from, to, SmoothStep(_movingTime / period)));
  _movingTime += Time::delta();
  return arrived;
}

Vec3 CameraMove::NextShakeOffset() {
  const float remaining = _shakeDuration > 0 ? 1 - Clamp01(_shakeTime / _shakeDuration) : 0;
  const Vec3 noise{ShakeNoise(_shakeRandom, remaining), ShakeNoise(_shakeRandom, remaining), 0};
  _shakeTime += Time::delta();
  _isShaking = _shakeTime <= _shakeDuration;
  return noise * (_shakeForce * kShakePerForce * remaining);
}

}  // namespace clamber
