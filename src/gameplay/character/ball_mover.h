// A limb: a hand or a foot, a small ball on a rope. The body decides where it steps; the limb
// carries the step out. It goes slack and is reeled in, flies to the point, sticks there, and lets
// go when the wall no longer holds it. A free hand also reaches for items on its own.
//
// Damage and revival are in ball_mover_health.cpp.
#pragma once

#include <cstdint>

#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"

namespace clamber {

class BodyMover;
class Collider;
class Item;
class ParticleSystem;
class RigidBody;
class RopeSolver;

enum class BallType { Hand, Foot };

enum class BallState {
  MidAir,   ///< Free: falls, and is pulled by its rope.
  Picked,   ///< Flying to `needPosition`.
  Sticked,  ///< Planted, as a child of the wall it holds.
  Finish,   ///< Left alone altogether.
};

class BallMover final : public Component {
 public:
  /// The scale of a healthy limb's visual.
  static constexpr float kAliveScale = 0.6F;

  struct Config {
    BallType type = BallType::Hand;
    LayerMask wallsLayer;  ///< What it can stick to.
    LayerMask noSeeLayer;  ///< What hides an item from a hand.
    Ref<RigidBody> rigidbody;
    Ref<Collider> collider;
    Ref<RopeSolver> connectedRope;
    Ref<GameObject> visual;  ///< Scaled to show the limb's health.
    Ref<ParticleSystem> bloodFX;
    float noDamagePeriod = 0;  ///< Seconds; every revive replaces it.
  } config;

  /// Anyone may ask for a state. The limb takes it in its next frame, so the last request wins.
  BallState needState = BallState::MidAir;
  Vec3 needPosition;
  bool finished = false;  ///< Stops the wall checks.
  bool isMoving = false;  ///< A step or a reach is under way.
  bool alive = true;
  bool haveItem = false;
  bool inWater = false;
  Ref<Item> currentItem;  ///< None for a load that is not an item.

  [[nodiscard]] BallType type() const { return config.type; }
  [[nodiscard]] BallState currentState() const { return _currentState; }
  [[nodiscard]] bool canDamage() const;
  [[nodiscard]] bool canMove() const { return canDrag() && !haveItem; }
  [[nodiscard]] bool canDrag() const { return alive && !isMoving; }

  /// Steps to `newPoint`, which moves with `targetTransform` if there is one.
  void SwitchPoint(Vec3 newPoint, Ref<GameObject> targetTransform, float moveTime);
  /// Takes `needState` at once.
  void SwitchState();

  /// Gives up the present step or hold and hangs free.
  void LetGo();
  /// Lets go to carry something: an item, or with none, a load of the caller's own.
  void Carry(Ref<Item> item);
  void Release();

  /// Knocks the limb out. With `canRestore` it buys itself back as soon as there is a coin.
  void TakeDamage(bool canRestore);
  /// Does nothing while a revive is under way. `forCoins` takes one coin, if there is one.
  void Revive(float noDamageTime, bool forCoins);

  /// Whether a wall is within grip of `position`; the limb attaches itself to it.
  bool GetWallTransform(Vec3 position);
  /// Remembers a resting place on the nearest wall beside, above or below `rayStart`, and answers
  /// it; `rayStart` itself if there is no wall.
  Vec3 WallsCheck(Vec3 rayStart);
  /// Keeps the limb at the place that WallsCheck found, as its wall moves.
  void MoveWithWall();

  static Vec3 GetNeedPosition(Vec3 localPosition, const GameObject& targetTransform) {
    return targetTransform.TransformPoint(localPosition);
  }

 private:
  void OnCreate() override;
  void OnStep() override;
  void OnTriggerStay(const Contact& contact) override;
  void OnTriggerExit(const Contact& contact) override;

  void EnterMidAir();
  void EnterPicked();
  void EnterSticked();
  void SetRopeScale(float scale);
  void AttachTo(Collider& wall, Vec3 position);
  [[nodiscard]] bool KeepsItsGrip();
  void KeepOutOfWalls();

  void AimAt(Vec3 point, Ref<GameObject> target);
  void MoveToWall();
  [[nodiscard]] Vec3 WallsCheckFront(Vec3 position, Vec3 next);

  [[nodiscard]] bool Wants(const Item& item) const;
  [[nodiscard]] bool Sees(const Item& item) const;
  void TryReach(const GameObject& usable);

  /// 0 is a stump, 1 a whole limb.
  void ShowHealth(float health);

  Routine SwitchPointRoutine(Vec3 newPoint, Ref<GameObject> targetTransform, float movePeriod);
  Routine TakeDamageRoutine(bool canRestore);
  Routine TryRevive();
  Routine ReviveRoutine(float noDamageTime, bool forCoins);
  Routine HealBulletRoutine();

  BallState _currentState = BallState::MidAir;
  std::int64_t _steps = 0;  ///< Taken since the limb was made, to space out its reaches.
  float _radius = 0;
  Ref<BodyMover> _body;
  Ref<GameObject> _startParent;

  Ref<GameObject> _wallTransform;
  Vec3 _wallOffset;

  Ref<GameObject> _targetTransform;
  Vec3 _moveOffset;  ///< The flight's target in the space of `_targetTransform`.
  Vec3 _startMovePosition;
  float _movePeriod = 0;  ///< Seconds a unit of flight takes.

  double _lastDamageTime = 0;
  RoutineHandle _takeDamage;
  RoutineHandle _revive;
};

}  // namespace clamber
