// The character's body: a head and a rear that hang from four limbs. Nothing moves it directly.
// Each physics step it works out forces from how many limbs hold on and where the player steers,
// and when a game core asks, its step planner sends the next free limb to a wall further on.
//
// The forces and the revive are in body_mover.cpp, the planner in body_mover_steps.cpp.
#pragma once

#include <array>
#include <memory>

#include "gameplay/character/ball_mover.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"

namespace clamber {

class Animator;
class Obstacle;
class RopeWorld;
struct Material;

inline constexpr int kLimbCount = 4;

/// Whether a joystick or move direction in a level is a push rather than a resting finger.
inline bool IsSteering(Vec3 direction) {
  constexpr float kSqrThreshold = 0.01F;
  return SqrLength(direction) > kSqrThreshold;
}

class BodyMover : public Component {
 public:
  /// Indices of the body's halves.
  static constexpr int kHead = 0;
  static constexpr int kRear = 1;
  static constexpr int kHalfCount = 2;

  struct Config {
    std::array<Ref<BallMover>, kLimbCount> balls;  ///< They step in this order.
    std::array<Ref<RigidBody>, kHalfCount> bodyRBs;
    std::array<Ref<Collider>, kHalfCount> bodyColliders;
    LayerMask obstacleLayers;  ///< What the step planner and the push from walls see.
    Ref<Animator> animator;
    Ref<ParticleSystem> healFXHead;
    Ref<ParticleSystem> healFXBody;
    Ref<GameObject> shieldHeadGO;
    std::shared_ptr<Material> shieldMaterial;
    float noDamagePeriod = 3;    ///< Seconds of safety after a revive.
    float maxForce = 350;        ///< The unit of all steering forces, in newtons.
    float cameraMoveOffset = 5;  ///< How far the camera looks ahead.
  } config;

  /// When a hand last stepped, or the joystick was last found released.
  double lastHandMoveTime = 0;

  [[nodiscard]] bool alive() const { return _alive; }
  [[nodiscard]] bool isReviving() const { return _isReviving; }
  [[nodiscard]] bool canDamage() const;
  [[nodiscard]] int aliveBalls() const;
  /// Living limbs that hold a wall.
  [[nodiscard]] int fixedBalls() const;
  /// Every limb is in water.
  [[nodiscard]] bool inWater() const;
  [[nodiscard]] bool HaveItem() const;
  [[nodiscard]] Vec3 headPosition() const;
  [[nodiscard]] Animator& animator() const { return *config.animator; }
  [[nodiscard]] const std::array<Ref<BallMover>, kLimbCount>& balls() const { return config.balls; }

  /// The middle of the body; with `addLookDirection`, moved on to where the player is heading.
  [[nodiscard]] Vec3 GetMeanPosition(bool addLookDirection) const;

  /// One attempt to step. True when a limb was sent off.
  bool MoveInDirection(Vec3 direction, float moveTime);

  /// Lets a body that has not found its first grip fall.
  void EndSpawnProtection() { _afterSpawn = false; }

  void Die(const Obstacle& obstacle);
  /// Brings the body back, then each dead limb; `forCoins` charges a coin a limb.
  void Revive(bool forCoins);

  /// Turns collisions between `collider` and both halves off or on.
  void IgroreBody(Collider& collider, bool ignore);

  void SavePosition();
  /// Glides back to the pose that SavePosition recorded.
  Routine LoadPosition();

  static Vec3 RotateAround(Vec3 point, Vec3 pivot, Vec3 angles) {
    return pivot + Euler(angles) * (point - pivot);
  }

 protected:
  /// How far a limb looks for a hold, at full deflection of the joystick.
  static constexpr float kReach = 3.5F;

  void OnCreate() override;
  void OnStart() override;
  void OnStep() override;
  void OnUpdate() override;

  virtual void ApplyForces();
  /// Looks for a hold for the current limb, from `point`. It calls SetMovePoint when it finds one.
  virtual bool GetMovePoint(Vec3 direction, Vec3 point);

  // The stages of ApplyForces, in order.

  /// Whether at least two limbs hold on. The first time they do, the spawn protection ends.
  bool CheckGrip();
  /// Just spawned or just revived: the body stays up without a grip.
  [[nodiscard]] bool isProtected() const { return _afterSpawn || !canDamage(); }
  /// Eases the drag in or out, and applies it.
  void ApplySupport(bool falling);
  void PushFromWalls();
  /// Pulls the head along `move` by `headMult` force units, or turns the body round towards it.
  void Steer(Vec3 move, float headMult);
  /// Hands the summed forces to the two halves, scaled by `factor`.
  void FlushForces(float factor);

  [[nodiscard]] float moveForceMult() const;
  void ForceToPoint(int index, Vec3 needPosition);
  void ForceInDirection(int index, Vec3 direction);
  void ApplyDrag(float linearDrag, float angularDrag);

  [[nodiscard]] RigidBody& half(int index) const { return *config.bodyRBs[index]; }
  [[nodiscard]] Vec3 lookDirection() const { return _lookDirection; }
  void FlattenLookDirection() { _lookDirection.y = 0; }

  /// The index of the limb that the planner is finding a hold for.
  [[nodiscard]] int lastBallNum() const { return _lastBallNum; }
  /// Whether a hold at `point` is a real step for that limb. Just after the spawn any hold is.
  [[nodiscard]] bool IsWorthAStep(Vec3 point, float minSqrDistance) const;
  void SetMovePoint(Vec3 point, Ref<GameObject> target);

 private:
  struct Snapshot {
    std::array<Pose, kHalfCount> halves;
    std::array<Vec3, kLimbCount> ballPositions;
    std::array<BallState, kLimbCount> ballStates{};
  };

  template <class Predicate>
  [[nodiscard]] int CountBalls(Predicate counts) const {
    int count = 0;
    for (const auto& ball : config.balls) count += counts(*ball) ? 1 : 0;
    return count;
  }
  [[nodiscard]] int CheckAliveFreeBalls() const;
  [[nodiscard]] int CheckReadyBalls() const;

  /// `direction` turned within the plane of the level.
  static Vec3 Turned(Vec3 direction, float degrees) {
    return RotateAround(direction, {}, {0, 0, degrees});
  }

  [[nodiscard]] BallMover& currentBall() const { return *config.balls[_lastBallNum]; }
  bool GetNextBall();
  bool SearchFan(Vec3 direction, Vec3 point, int firstAngle);

  [[nodiscard]] RopeWorld& ropeWorld() const;
  void UpdateShield();
  Routine ReviveRoutine(bool forCoins);

  bool _alive = true;
  bool _isReviving = false;
  bool _afterSpawn = true;
  double _lastDamageTime = 0;

  float _forceMult = 1;
  float _dragMult = 1;  ///< 1 while supported, easing to 0 in a fall.
  std::array<Vec3, kHalfCount> _resultForce;
  Vec3 _lookDirection;  ///< From the rear to the head.
  Vec3 _ropeGravity;

  int _lastBallNum = -1;
  int _moveFails = 0;           ///< Backward steps refused in a row.
  float _lastRayDirection = 1;  ///< The side, +1 or −1, that the fan tries first.
  Vec3 _movePoint;
  Ref<GameObject> _targetTransform;

  Snapshot _snapshot;
};

}  // namespace clamber
