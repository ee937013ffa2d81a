// One solid out of many convex shapes: a flat face, a rounded rim along their common outline, and
// sides that run back to the backdrop.
#pragma once

#include <span>
#include <vector>

#include "content/level/walls/wall_outline.h"
#include "platform/render/mesh.h"

namespace clamber {

/// One mesh for each region of the map, so that what is out of view is not drawn. The rim lies just
/// outside the shapes.
std::vector<MeshPtr> BuildWallMeshes(std::span<const ConvexShape> shapes, float frontZ);

}  // namespace clamber
