// Contact points between two upright prisms: the walls, boxes, parts and planks of a level, which
// only ever turn about z. Seen along z they are two convex outlines, so one pass that finds the
// axis of least overlap and clips the touching edges gives the whole footing at once, at a
// fraction of the cost of a distance query in three dimensions that finds one point a step.
#pragma once

class btManifoldResult;

namespace clamber::physics {

class Fixture;

/// Adds the points where `a` and `b` lie within `reach` of each other to `result`, whose first
/// object is `a`. False, with nothing added, unless both are upright prisms whose bodies cannot
/// tip out of the plane and whose depths overlap.
bool CollidePrisms(const Fixture& a, const Fixture& b, float reach, btManifoldResult& result);

}  // namespace clamber::physics
