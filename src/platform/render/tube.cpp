/*
 * Builds a hose as a stack of vertex rings: two for the starting cap, one at each segment boundary
 * and two for the closing cap. The triangles depend only on the numbers of rings and sides, so a
 * moving rope keeps its indices and has just its vertices rewritten. Rings must be added from
 * start to end, because that is the order the indices assume and because each ring takes its
 * orientation from the one before.
 */
#include "platform/render/tube.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace clamber {
namespace {

/// The rings of a cap, from its tip: how far each has turned from the side to the axis.
constexpr std::array kCapAngles{kPi / 2, kPi / 4};

/// `share` runs from 0 at the first point to 1 at the last.
Ray OnCurve(std::span<const Vec3> points, float share) {
  // Needs two points or more, since the steps below subtract from this unsigned number.
  const std::size_t last = points.size() - 1;
  const float along = share * static_cast<float>(last);
  // The limit keeps the last point in the last span: with 4 points, a share of 1 gives along = 3,
  // i = 2 and t = 1.
  const std::size_t i = std::min(static_cast<std::size_t>(along), last - 1);
  const float t = along - static_cast<float>(i);

  const Vec3 chord = points[i + 1] - points[i];
  // The slope at a point is half the way between its neighbours. An end has only one neighbour and
  // takes the chord, so two points give a straight line.
  const Vec3 leaving = i == 0 ? chord : (points[i + 1] - points[i - 1]) / 2.0F;
  const Vec3 arriving = i + 1 == last ? chord : (points[i + 2] - points[i]) / 2.0F;
  const Vec3 square = 3.0F * chord - 2.0F * leaving - arriving;
  const Vec3 cube = leaving + arriving - 2.0F * chord;
  const Vec3 direction = Normalized(leaving + (2.0F * square + 3.0F * cube * t) * t);
  return {points[i] + (leaving + (square + cube * t) * t) * t,
          direction == Vec3() ? kUp : direction};
}

/// The direction across `axis` that is nearest to `previous`, so that the hose never twists.
Vec3 Across(Vec3 axis, Vec3 previous) {
  // Removes the part of the previous direction that runs along the axis. Nothing is left when the
  // two are parallel, and then any direction across will do.
  const Vec3 across = Normalized(previous - axis * Dot(previous, axis));
  return across == Vec3() ? LookRotation(axis) * kRight : across;
}

void Allocate(Mesh& mesh, Mesh::Index rings, Mesh::Index sides) {
  std::vector<Mesh::Index> indices;
  for (Mesh::Index ring = 0; ring + 1 < rings; ++ring) {
    for (Mesh::Index side = 0; side < sides; ++side) {
      const Mesh::Index here = ring * sides + side;
      // The last side wraps round to the first vertex of its ring.
      const Mesh::Index next = ring * sides + (side + 1) % sides;
      // All vertices of the first and last ring lie at a tip, so the triangle that would have its
      // edge there has no area and is left out.
      if (ring > 0) indices.insert(indices.end(), {here, next, next + sides});
      if (ring + 2 < rings) indices.insert(indices.end(), {here, next + sides, here + sides});
    }
  }
  mesh.Set(std::vector<Vertex>(std::size_t{rings} * sides), std::move(indices));
}

}  // namespace

void ShapeTube(Mesh& mesh, std::span<const Vec3> points, const TubeShape& shape) {
  // 16 segments make 17 rings and the caps 4 more; with 8 sides that is 168 vertices.
  const std::size_t rings = shape.segments + 1 + 2 * kCapAngles.size();
  if (mesh.vertices().size() != rings * shape.sides) Allocate(mesh, rings, shape.sides);

  auto vertex = mesh.EditVertices().begin();
  Vec3 across = -kForward;
  const auto addRing = [&](int segment, float capAngle) {
    const float share = static_cast<float>(segment) / static_cast<float>(shape.segments);
    const Ray centre = OnCurve(points, share);
    const float radius = Lerp(shape.startRadius, shape.endRadius, share);
    // Integer division cuts the tube into 2 * stripes bands, of which the odd ones are striped.
    // With 16 segments and 2 stripes, rings 4 to 7 and 12 to 15 are striped; both ends keep the
    // plain colour.
    const bool striped = segment * 2 * shape.stripes / shape.segments % 2 == 1;
    across = Across(centre.direction, across);
    const Vec3 third = Cross(centre.direction, across);
    for (int side = 0; side < shape.sides; ++side) {
      const float angle = 2 * kPi * static_cast<float>(side) / static_cast<float>(shape.sides);
      const Vec3 outward = across * std::cos(angle) + third * std::sin(angle);
      // The angle tilts the normal from the side to the axis, and as the position follows the
      // normal, the cap becomes a half sphere of the tube's radius there.
      const Vec3 normal = outward * std::cos(capAngle) + centre.direction * std::sin(capAngle);
      *vertex++ = {.position = centre.origin + normal * radius,
                   .normal = normal,
                   .color = striped ? shape.stripeColor : shape.color};
    }
  };

  // Negative angles face back along the curve, and the tip comes first. The closing cap runs the
  // other way, to end with its tip.
  for (const float angle : kCapAngles) addRing(0, -angle);
  for (int segment = 0; segment <= shape.segments; ++segment) addRing(segment, 0);
  for (auto angle = kCapAngles.rbegin(); angle != kCapAngles.rend(); ++angle) {
    addRing(shape.segments, *angle);
  }
}

}  // namespace clamber
