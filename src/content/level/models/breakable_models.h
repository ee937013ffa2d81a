// What can be broken, and the parts that it leaves.
#pragma once

#include "platform/render/mesh.h"

namespace clamber {

MeshPtr CrateMesh(Vec2 size);
MeshPtr SplinterMesh(Vec2 size);

/// Loose stones, `grid` across and up.
MeshPtr CrackedWallMesh(Vec2 size, Vec2Int grid);
MeshPtr StoneMesh(Vec2 size);

}  // namespace clamber
