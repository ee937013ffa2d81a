/*
 * Bakes the scene's floors and obstacles once into a crowd, then drives that crowd and its agents
 * each frame.
 */
#include "platform/navigation/nav_mesh_surface.h"

#include "platform/core/time.h"
#include "platform/navigation/crowd.h"
#include "platform/scene/scene.h"

namespace clamber {
namespace {

// The corners go round in order, as the bake needs. A size of 2 by 4 about the origin gives (-1,
// -2), (-1, 2), (1, 2) and (1, -2) in x and z.
Footprint FootprintOf(const NavMeshObstacle& obstacle) {
  const Pose pose = obstacle.gameObject().pose();
  const auto corner = [&](float x, float z) {
    const Vec3 local = obstacle.config.center + obstacle.config.size * Vec3(x, 0, z) / 2.0F;
    return pose.position + pose.rotation * local;
  };
  return {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
}

}  // namespace

// Defined here, where Crowd is a complete type that unique_ptr can delete.
NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

void NavMeshSurface::OnCreate() {
  std::vector<Footprint> obstacles;
  for (const auto& obstacle : FindAll<NavMeshObstacle>(Inactive::Include)) {
    obstacles.push_back(FootprintOf(*obstacle));
  }
  _crowd = std::make_unique<Crowd>(
      BakeNavMesh(config.floors, obstacles, config.agentRadius, config.cellSize), config.maxAgents);
  // Set last, so a bake that throws does not become the current surface.
  _current = *this;
}

void NavMeshSurface::UpdateAgents() {
  if (!_current || Time::delta() <= 0) return;
  Crowd& crowd = *_current->_crowd;
  // The whole crowd moves before any agent copies its result.
  crowd.Update(Time::delta());
  for (int slot = 0; slot < crowd.slotCount(); ++slot) {
    if (NavMeshAgent* agent = crowd.agent(slot)) agent->FollowCrowd();
  }
}

}  // namespace clamber
