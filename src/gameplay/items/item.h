// Something in a level that a limb can use. A hand carries coins, keys, the finish and the
// factory's money; all but keys count when they reach the body. A lock opens to the key with its
// id, and a switch or a box answers the touch of any limb.
//
// An item has two triggers: a small one on its own object, which does all of the above, and a large
// one on a child on the layer Usable, by which hands notice it. A lock or switch needs a
// ButtonTrigger on its object, a box a Destruction, and money an IPickUp.
#pragma once

#include <memory>

#include "platform/scene/scene.h"

namespace clamber {

class Animator;
class BallMover;
class Collider;
class MovingObstacle;
class TransformMover;
struct Material;

enum class ItemType { Coin, Key, Lock, Switch, Finish, Box, MetaCoin };

/// What a `MetaCoin` item tells when it has been delivered.
class IPickUp {
 public:
  virtual ~IPickUp() = default;
  virtual void PickUp() = 0;
};

class Item final : public Component {
 public:
  struct Config {
    ItemType type = ItemType::Coin;
    int id = 0;                    ///< Pairs a key with its lock.
    Ref<Collider> trigger;         ///< The large trigger.
    Ref<Collider> collider;        ///< Its solid shape, if it has one.
    Ref<MovingObstacle> movement;  ///< What carries it about until it is picked up, if anything.

    // A coin.
    Template collectFX;
    Vec3 center;  ///< Where the effect appears, from the item's position.

    // A lock.
    Ref<GameObject> lockGO;
    Ref<Animator> lockAnimator;  ///< Has the state "lock".
    Template poofFX;

    // A switch.
    Ref<TransformMover> switcherMover;
    std::shared_ptr<Material> switcherMaterial;  ///< This switch's own lamp, which turns green.
    Ref<GameObject> switcherTarget;              ///< What the camera shows.
  } config;

  [[nodiscard]] ItemType type() const { return config.type; }
  [[nodiscard]] int id() const { return config.id; }
  /// A hand may reach for it.
  [[nodiscard]] bool ready() const { return _ready; }
  /// Picked up, opened, switched or broken.
  [[nodiscard]] bool collected() const { return _collected; }
  /// It counts when it is carried into the body.
  [[nodiscard]] bool isDeliverable() const;

  /// Hides the item from other hands for a moment, while one reaches for it.
  void DisableTrigger();

 private:
  void OnCreate() override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnTriggerStay(const Contact& contact) override;

  void OnTouch(BallMover& limb);
  void PickUp(BallMover& hand);
  void Deliver();
  void CountCoin();
  void Use();

  Routine DisableTriggerRoutine();
  Routine Unlock();
  Routine SwitchRoutine();

  bool _ready = true;
  bool _collected = false;
  bool _counted = false;
  Ref<BallMover> _connectedBall;
};

}  // namespace clamber
