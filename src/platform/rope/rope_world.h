// Simulates a group of ropes together with the bodies they pull, such as those of one character.
#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace clamber {

namespace physics {
class RopeSimulation;
}

class RopeWorld final : public Component {
 public:
  struct Config {
    Vec3 gravity{0, -9.81F, 0};  ///< On the particles, in the space of this object.
    LayerMask obstacles;         ///< The solid colliders that ropes bend around.
  } config;

  RopeWorld();
  ~RopeWorld() override;

  [[nodiscard]] Vec3 gravity() const { return config.gravity; }
  void SetGravity(Vec3 gravity) { config.gravity = gravity; }

 private:
  friend class Rope;

  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<physics::RopeSimulation> _simulation;
};

}  // namespace clamber
