// Moves the camera rig: follows the body with a look-ahead, flies to a point of interest and back,
// keeps the view inside the level, and shakes. Near the level's finish the follow keeps that in
// view too, for the player to see the hand that takes it. The camera itself is a child of the
// rig, set back from it and perhaps off to a side, so that the rig's position is a fixed way from
// the middle of the view.
#pragma once

#include "platform/core/random.h"
#include "platform/scene/game_object.h"

namespace clamber {

class BodyMover;
class BoxCollider;

class CameraMove final : public Component {
 public:
  enum class CameraState { Idle, MovingToTarget, Waiting, MovingToPlayer, FollowPlayer };

  struct Config {
    float followTime = 0.5F;  ///< Seconds of smoothing.
    bool useBounds = true;    ///< Stay inside the current level's bounds.
    /// How far below a level taller than the view the view may reach, for what lies at its floor
    /// to show above the controls at the bottom of the screen.
    float reachBelow = 0;
    /// Of the view's height, the strip along its top that the widgets there cover. The view may
    /// reach that far above a level taller than it, for what lies at its top to show below them.
    float topCover = 0;
    /// Nearer than this to the body, the level's finish starts to hold the view, and from 2 units
    /// nearer on the view keeps it below the top cover, for the last reach for it to be seen. 0
    /// leaves it to the follow alone.
    float finishNear = 0;
    float finishTop = 0;  ///< Of the finish above its middle, which has to show.
    /// Of the view's height from the bottom, over which the body stays while the finish is kept.
    float bodyAbove = 0;
  } config;

  // How far the rig may go. All are 0 until the level's bounds have been measured.
  float leftLimit = 0;
  float rightLimit = 0;
  float topLimit = 0;
  float downLimit = 0;

  [[nodiscard]] CameraState currentState() const { return _currentState; }

  void SwitchToPlayer(BodyMover& bodyMover);
  /// Jumps there and stays.
  void SwitchToPosition(Vec3 position, bool ignoreBounds);
  /// Flies to the target, stays, and flies back to the body. The periods are in seconds.
  void ShowTarget(Vec3 targetPosition, float goToPeriod, float showPeriod, float goFromPeriod);
  void StartShake(float force, float duration);

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  void RefreshLimits();
  [[nodiscard]] Vec3 Limit2Bound(Vec3 needPosition) const;
  [[nodiscard]] Vec3 LimitIfBounded(Vec3 needPosition) const;
  /// How high a finish that is near holds the rig this frame, as far as the body allows, and how
  /// fully: 0 while it is far.
  struct FinishFloor {
    float y = 0;
    float hold = 0;
  };
  [[nodiscard]] FinishFloor FinishFloorNow() const;
  /// Raises the follow's goal towards the floor, as fully as it holds.
  [[nodiscard]] static Vec3 Raise(Vec3 goal, FinishFloor floor);
  /// One frame of a flight. True once it has arrived.
  bool Fly(Vec3 from, Vec3 to, float period);
  void StepState();
  Vec3 NextShakeOffset();

  CameraState _currentState = CameraState::Idle;
  Ref<BodyMover> _bodyMover;
  Vec3 _currentSpeed;

  Ref<const BoxCollider> _boundsCollider;
  Vec2Int _limitsScreenSize;
  // Of the view at the level's plane, from the rig.
  float _viewTop = 0;
  float _viewBottom = 0;

  Vec3 _targetPosition;
  Vec3 _lastCameraPosition;
  Vec3 _lastPlayerPosition;
  float _movingTime = 0;
  float _movingToPeriod = 0;
  float _movingFromPeriod = 0;
  float _waitingTime = 0;
  float _waitingPeriod = 0;

  bool _isShaking = false;
  float _shakeTime = 0;
  float _shakeDuration = 0;
  float _shakeForce = 0;
  RandomGenerator _shakeRandom;
};

}  // namespace clamber
