// Contact points between two upright prisms: the walls, boxes, parts and planks of a level, which
// only ever turn about z. Seen along z they are two convex outlines, so one pass that finds the
// axis of least overlap and clips the touching edges gives the whole footing at once, at a
// fraction of the cost of a distance query in three dimensions that finds one point a step.
#pragma once

#include <array>
#include <vector>

#include "platform/core/math.h"

class btManifoldResult;

namespace clamber::physics {

class Fixture;

class PrismContact {
 public:
  /// Adds the points where `a` and `b` lie within `reach` of each other to `result`, whose first
  /// object is `a`. False, with nothing added, unless both are upright prisms whose depths overlap
  /// and whose bodies can neither tip out of the plane nor move along z: the points it finds push
  /// only within the plane, so a body free along z would be shoved aside where a face across z
  /// should stop it.
  bool Collide(const Fixture& a, const Fixture& b, float reach, btManifoldResult& result);

  /// An outline placed in the world, seen along z. Kept from pair to pair, so that it allocates
  /// only while it grows.
  struct Placed {
    std::vector<Vec2> corners;
    std::vector<Vec2> normals;  ///< Outwards from the edge from each corner to the next.
    float nearZ = 0;
    float farZ = 0;
    float radius = 0;

    [[nodiscard]] int count() const { return static_cast<int>(corners.size()); }
    [[nodiscard]] Vec2 Corner(int i) const {
      return corners[static_cast<std::size_t>(i % count())];
    }
    [[nodiscard]] Vec2 Normal(int i) const { return normals[static_cast<std::size_t>(i)]; }
  };

  /// Where two placed outlines lie within `reach` of each other, seen along z.
  struct Footing {
    Vec2 normalOnB{};               ///< From b towards a.
    std::array<Vec2, 2> onB{};      ///< The points, on b's surface.
    std::array<float, 2> depths{};  ///< Negative where they overlap.
    int count = 0;
  };

  /// The face is an edge of one outline, and the points are the other's edge that meets it,
  /// clipped to the face. Of two nearly tied faces it keeps a's, so that a box rocking on another
  /// by a hair keeps its footing from step to step.
  [[nodiscard]] static Footing Meet(const Placed& a, const Placed& b, float reach);

 private:
  Placed _a;
  Placed _b;
};

}  // namespace clamber::physics
