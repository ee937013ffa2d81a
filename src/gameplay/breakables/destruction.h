// Turns a whole object into a heap of parts, which are blown apart and shrink away once they rest.
// A crumbling wall does so by itself when it is touched: it shakes as a warning and then drops its
// parts one by one. A box waits to be told, and drops them all at once.
#pragma once

#include <vector>

#include "platform/scene/game_object.h"

namespace clamber {

class Collider;
class RigidBody;

class Destruction final : public Component {
 public:
  struct Config {
    Ref<GameObject> singleVisual;  ///< The whole, at its parent's origin.
    Ref<GameObject> boxParts;      ///< Holds the parts; inactive until the break.
    Ref<Collider> singleCollider;
    std::vector<Ref<RigidBody>> rigidbodies;  ///< The parts, kinematic until they are released.
    Ref<RigidBody> singleRB;                  ///< Of a box that can move.
    Ref<Collider> trigger;
    float signalPeriod = 1;          ///< Seconds of shaking before it crumbles.
    bool destructOnTrigger = false;  ///< It crumbles, rather than being smashed.
    float explodeForce = 0;          ///< Newtons, for one step.
  } config;

  void StartDestruct(Vec3 point);

 private:
  void OnTriggerEnter(const Contact& contact) override;

  Routine Destruct(Vec3 point);
  Routine CrumbleRoutine(Vec3 point);
  Routine SmashRoutine();
  Routine CleanUpRoutine();

  void SwapForParts();
  [[nodiscard]] RigidBody* NextPartToRelease(Vec3 point) const;

  bool _ready = true;
};

}  // namespace clamber
