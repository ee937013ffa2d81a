// Flat outlines to extrude.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/geometry/polygon.h"

namespace clamber {

/// A star or a gear: `points` tips, the first one straight up.
std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius);

/// Points from one angle to another, both included. Angles run anticlockwise from +x.
std::vector<Vec2> ArcOutline(float radius, float fromDegrees, float toDegrees, int segments);

std::vector<Vec2> RectangleOutline(Vec2 size);

/// Replaces each corner with a curve that starts up to `radius` before it.
std::vector<Vec2> RoundCorners(const std::vector<Vec2>& outline, float radius, int segments = 3);

}  // namespace clamber
