// Simulates a group of ropes together with the bodies they pull, such as those of one character.
#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace clamber {

class Rope;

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
  class Solver;

  void OnEnable() override;
  void OnDisable() override;

  void Add(Rope& rope);
  void Remove(Rope& rope);

  std::unique_ptr<Solver> _solver;
};

}  // namespace clamber
