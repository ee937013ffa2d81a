// Walls are drawn up as convex shapes that touch and overlap as the designer likes. Their outline
// is what is left of their edges once every stretch that lies in or against another shape is gone,
// so that a bevel along it makes them all read as one solid.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace clamber {

/// The corners of a convex polygon, anticlockwise.
using ConvexShape = std::vector<Vec2>;

ConvexShape RectangleShape(Vec2 center, Vec2 size, float angle = 0);

/// Takes corners in either order, and drops repeated ones and those on a straight edge. Nothing if
/// the polygon is concave, crosses itself or has no area.
std::optional<ConvexShape> ToConvexShape(std::span<const Vec2> corners);

/// The solid is on its left.
struct OutlineEdge {
  Vec2 from;
  Vec2 to;
  Vec2 normal;           ///< Away from the solid.
  float cornerTurn = 0;  ///< Degrees by which the outline turns round an outer corner at `to`.
};

std::vector<OutlineEdge> FindOutline(std::span<const ConvexShape> shapes);

}  // namespace clamber
