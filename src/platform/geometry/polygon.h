// The geometry of simple polygons: their area, and cutting them into triangles or convex pieces.
// Solids are drawn up as outlines of any shape, while collision and drawing want convex pieces.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/core/math.h"

namespace clamber {

/// Positive for an outline that runs anticlockwise.
float SignedArea(const std::vector<Vec2>& outline);

/// Covers a simple polygon, wound either way, with triangles of indices into it. An outline that is
/// flat or crosses itself is covered somehow.
std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline);

enum class PolygonFault { None, NoArea, Crossing };

struct ConvexPartition {
  /// Each anticlockwise, with no corner on a straight edge. They meet edge to edge, corner to
  /// corner, and cover the polygon exactly.
  std::vector<std::vector<Vec2>> pieces;
  PolygonFault fault = PolygonFault::None;
};

/// Splits a simple polygon, wound either way, into few convex pieces: a convex one comes back
/// whole. Corners closer than `tolerance` are taken as one and those on a straight edge are
/// dropped; edges that come closer than that cross. Nothing but the fault for an outline whose
/// edges cross or touch, or that has no area.
ConvexPartition PartitionIntoConvex(std::span<const Vec2> outline, float tolerance);

}  // namespace clamber
