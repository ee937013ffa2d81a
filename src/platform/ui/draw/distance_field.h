// From a picture of a shape to each pixel's distance from its edge.
#pragma once

#include <vector>

#include "platform/core/math.h"

namespace clamber {

/// `coverage` is in [0, 1], row by row. Distances are in pixels, and negative inside the shape.
std::vector<float> SignedDistances(const std::vector<float>& coverage, Vec2Int size);

}  // namespace clamber
