// Turns floors and obstacles into Detour's navigation mesh. Private to the platform.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/math.h"

class dtNavMesh;

namespace clamber {

/// The corners of a convex patch of ground that nobody may enter, in order round it.
using Footprint = std::array<Vec3, 4>;

using NavMeshPointer = std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)>;

/// Raises InvalidOperationError if no ground is left to walk on.
NavMeshPointer BakeNavMesh(const std::vector<Bounds>& floors,
                           const std::vector<Footprint>& obstacles, float agentRadius,
                           float cellSize);

}  // namespace clamber
