// Flat outlines to extrude, and the geometry of simple polygons.
#pragma once

#include <array>
#include <vector>

#include "platform/core/math.h"

namespace clamber {

/// A star or a gear: `points` tips, the first one straight up.
std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius);

/// Points from one angle to another, both included. Angles run anticlockwise from +x.
std::vector<Vec2> ArcOutline(float radius, float fromDegrees, float toDegrees, int segments);

std::vector<Vec2> RectangleOutline(Vec2 size);

/// Replaces each corner with a curve that starts up to `radius` before it.
std::vector<Vec2> RoundCorners(const std::vector<Vec2>& outline, float radius, int segments = 3);

/// Positive for an outline that runs anticlockwise.
float SignedArea(const std::vector<Vec2>& outline);

/// Covers a simple polygon, wound either way, with triangles of indices into it.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline);

}  // namespace clamber
