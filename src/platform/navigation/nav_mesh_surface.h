// The ground that agents walk on. A scene has one surface; it is baked, when the surface is
// created, from its floors less the scene's NavMeshObstacles, active or not, and does not change
// afterwards. Floors are level.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene/game_object.h"

namespace clamber {

class Crowd;

/// A box that agents walk round. It turns with its object, about y only, and takes no scale.
class NavMeshObstacle final : public Component {
 public:
  struct Config {
    Vec3 size{1};
    Vec3 center;
  } config;
};

class NavMeshSurface final : public Component {
 public:
  struct Config {
    std::vector<Bounds> floors;  ///< In world space; agents walk on their tops.
    float agentRadius = 0.4F;    ///< How far agents' centres stay from edges and obstacles.
    float cellSize = 0.25F;      ///< The grain of the bake. Halving it takes four times as long.
    int maxAgents = 64;
  } config;

  NavMeshSurface();
  ~NavMeshSurface() override;

  /// Before the scripts that place agents.
  [[nodiscard]] int executionOrder() const override { return -1000; }

  /// Application's call: moves the scene's agents on by one frame.
  static void UpdateAgents();

 private:
  friend class NavMeshAgent;

  void OnCreate() override;

  static inline Ref<NavMeshSurface> _current;
  std::unique_ptr<Crowd> _crowd;
};

}  // namespace clamber
