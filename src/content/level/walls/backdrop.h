// The backdrop, which is laid only where walls leave it open: filling the screen a second time
// behind them would be most of a frame's cost on a slow device.
#pragma once

#include <span>

#include "content/level/walls/wall_outline.h"
#include "platform/render/mesh.h"

namespace clamber {

/// Covers all of a map of that size that is not in `walls`, and a little that is.
MeshPtr BuildBackdropMesh(std::span<const ConvexShape> walls, Vec2 size);

}  // namespace clamber
