// Walls are drawn up as outlines that touch and overlap as the designer likes, and are split into
// convex shapes as they are read. Their outline
// is what is left of their edges once every stretch that lies in or against another shape is gone,
// so that a bevel along it makes them all read as one solid.
#pragma once

#include <span>
#include <vector>

#include "platform/core/math.h"

namespace clamber {

/// The corners of a convex polygon, anticlockwise.
using ConvexShape = std::vector<Vec2>;

/// Shapes this close count as touching: a third of a pixel in the map.
inline constexpr float kWallTouching = 0.01F;

ConvexShape RectangleShape(Vec2 center, Vec2 size, float angle = 0);

/// The solid is on its left.
struct OutlineEdge {
  Vec2 from;
  Vec2 to;
  Vec2 normal;           ///< Away from the solid.
  float cornerTurn = 0;  ///< Degrees by which the outline turns round an outer corner at `to`.
};

std::vector<OutlineEdge> FindOutline(std::span<const ConvexShape> shapes);

}  // namespace clamber
