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
  /// Each anticlockwise and convex, its corners corners of the outline. They meet edge to edge,
  /// corner to corner, and cover the outline with its dropped corners left out.
  std::vector<std::vector<Vec2>> pieces;
  PolygonFault fault = PolygonFault::None;
  /// Of the outline as given, where its edges cross or touch: the end of one of them that lies
  /// nearest the other. -1 if that is not the fault, or rounding hid where it is.
  int corner = -1;
};

/// Splits a simple polygon, wound either way, into few convex pieces: a convex one comes back
/// whole. A corner that lies within `tolerance` of the line between its neighbours is dropped, so
/// long as what is left stays that near the outline as given: this takes repeated corners, and
/// straight or gently bent runs drawn in many steps. Edges that come closer than `tolerance` touch.
/// Nothing but the fault for an outline whose edges cross or touch, or that has no area.
ConvexPartition PartitionIntoConvex(std::span<const Vec2> outline, float tolerance);

}  // namespace clamber
