// The agents of one navigation mesh, on DetourCrowd, each known by its slot. Private to the
// platform: the game uses NavMeshAgent.
#pragma once

#include <memory>
#include <optional>

#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_baker.h"

class dtCrowd;

namespace clamber {

class Crowd {
 public:
  Crowd(NavMeshPointer mesh, int maxAgents);

  /// Stands an agent on the ground nearest to `position`. Raises InvalidOperationError if there is
  /// no ground near, or no slot left.
  int Add(NavMeshAgent& agent, Vec3 position);
  void Remove(int slot);

  [[nodiscard]] int slotCount() const { return static_cast<int>(_agents.size()); }
  /// Null for a free slot.
  [[nodiscard]] NavMeshAgent* agent(int slot) const { return _agents[slot].get(); }

  /// Answers false if there is no ground near `destination`.
  bool MoveTo(int slot, Vec3 destination);
  void Halt(int slot);

  void Update(float seconds);

  [[nodiscard]] Vec3 position(int slot) const;
  [[nodiscard]] Vec3 velocity(int slot) const;
  /// Infinite while the path is being planned.
  [[nodiscard]] float RemainingDistance(int slot) const;

 private:
  struct Ground {
    unsigned int polygon;
    Vec3 point;
  };

  [[nodiscard]] std::optional<Ground> NearestGround(Vec3 position) const;

  NavMeshPointer _mesh;
  std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> _detour;
  std::vector<Ref<NavMeshAgent>> _agents;
};

}  // namespace clamber
