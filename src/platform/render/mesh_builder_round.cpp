// The shapes that are spun around an axis or swept along a curve.
#include <algorithm>
#include <cmath>

#include "platform/render/mesh_builder.h"
#include "platform/render/outline.h"
#include "platform/render/tube.h"

namespace clamber {
namespace {

constexpr int kFewestSides = 6;
constexpr int kMostSides = 28;
constexpr float kSidesOfUnitCircle = 22;
/// A profile that bends by more than about 50° has an edge there.
constexpr float kLeastSmoothCosine = 0.64F;
// A curve through four points has 3 spans and so gets 9 segments; two points need only one,
// however far apart.
constexpr int kTubeRingsPerSpan = 3;

}  // namespace

// The gap between a circle and its chords stays the same when their number grows with the root.
int MeshBuilder::SidesFor(float radius, const Part& part) {
  // An explicit count skips the upper limit below, but fewer than 3 sides would enclose nothing.
  if (part.sides > 0) return std::max(part.sides, 3);
  const Vec3 scale = glm::abs(part.scale);
  // Only x and z widen a circle around y, so a tall, thin scale adds no sides.
  const float size = std::abs(radius) * std::max(scale.x, scale.z);
  // Rounding pairs keeps the chosen count even. Radius 0.25 gives 22 × 0.5 / 2 = 5.5, rounded to 6
  // pairs, so 12 sides; radius 1 gives 22, and radius 4 would give 44 but is held to 28.
  const int pairs = static_cast<int>(std::lround(kSidesOfUnitCircle * std::sqrt(size) / 2));
  return std::clamp(2 * pairs, kFewestSides, kMostSides);
}

void MeshBuilder::Sphere(float radius, const Part& part) {
  const int sides = SidesFor(radius, part);
  std::vector<ProfilePoint> profile;
  // On a unit circle a point is also its own normal. Half as many steps from pole to pole as there
  // are sides around keeps the facets about square at the equator.
  for (const Vec2& normal : ArcOutline(1, -90, 90, std::max(sides / 2, 3))) {
    profile.push_back({normal * radius, normal});
  }
  Spin(profile, sides, part);
}

void MeshBuilder::Dome(float radius, const Part& part) {
  const int sides = SidesFor(radius, part);
  // The base ends at the same place where the arc begins, but with a normal that points down,
  // which keeps the rim sharp. The band between the two has no area and is dropped.
  std::vector<ProfilePoint> profile{{{0, 0}, {0, -1}}, {{radius, 0}, {0, -1}}};
  for (const Vec2& normal : ArcOutline(1, 0, 90, std::max(sides / 4, 2))) {
    profile.push_back({normal * radius, normal});
  }
  Spin(profile, sides, part);
}

void MeshBuilder::Cylinder(float radius, float height, const Part& part) {
  Taper(radius, radius, height, part);
}

void MeshBuilder::BevelCylinder(float radius, float height, float bevel, const Part& part) {
  const float top = height / 2;
  // A larger bevel would push the cap past the axis or make the two bevels overlap.
  bevel = std::min({bevel, radius, top});
  // No corner is repeated here, so across each bevel the normal blends from the cap's to the
  // wall's and looks round, while cap and wall stay flat.
  Spin({{{0, -top}, {0, -1}},
        {{radius - bevel, -top}, {0, -1}},
        {{radius, bevel - top}, {1, 0}},
        {{radius, top - bevel}, {1, 0}},
        {{radius - bevel, top}, {0, 1}},
        {{0, top}, {0, 1}}},
       SidesFor(radius, part), part);
}

void MeshBuilder::Cone(float radius, float height, const Part& part) {
  Taper(radius, 0, height, part);
}

void MeshBuilder::Taper(float bottomRadius, float topRadius, float height, const Part& part) {
  const float top = height / 2;
  // At right angles to the slope: bottom radius 3, top radius 0 and height 4 give (4, 3) / 5 =
  // (0.8, 0.6), tilted up as a cone's side is.
  const Vec2 side = Normalized(Vec2(height, bottomRadius - topRadius));
  // Both rims are listed twice, with the cap's normal and the side's, to keep them sharp. For a
  // cone the top cap shrinks to a point, and its triangles are dropped.
  Spin({{{0, -top}, {0, -1}},
        {{bottomRadius, -top}, {0, -1}},
        {{bottomRadius, -top}, side},
        {{topRadius, top}, side},
        {{topRadius, top}, {0, 1}},
        {{0, top}, {0, 1}}},
       SidesFor(std::max(bottomRadius, topRadius), part), part);
}

void MeshBuilder::Capsule(float radius, float height, const Part& part) {
  const int sides = SidesFor(radius, part);
  const int steps = std::max(sides / 4, 2);
  // The distance from the middle to the centre of each cap: height 2 and radius 0.5 give 0.5. A
  // height below twice the radius gives 0, and so a plain sphere.
  const Vec2 cap(0, std::max(height / 2 - radius, 0.0F));
  std::vector<ProfilePoint> profile;
  for (const Vec2& normal : ArcOutline(1, -90, 0, steps)) {
    profile.push_back({normal * radius - cap, normal});
  }
  // The straight wall needs no points of its own: it is the band between the last point of the
  // lower arc and the first of this one.
  for (const Vec2& normal : ArcOutline(1, 0, 90, steps)) {
    profile.push_back({normal * radius + cap, normal});
  }
  Spin(profile, sides, part);
}

void MeshBuilder::Torus(float radius, float tubeRadius, const Part& part) {
  std::vector<ProfilePoint> profile;
  // The empty part means that `sides` and `scale` affect only the count around y, never the tube's
  // own cross-section.
  for (const Vec2& normal : ArcOutline(1, 0, 360, SidesFor(tubeRadius, {}))) {
    profile.push_back({Vec2(radius, 0) + normal * tubeRadius, normal});
  }
  Spin(profile, SidesFor(radius + tubeRadius, part), part);
}

void MeshBuilder::Lathe(const std::vector<Vec2>& profile, const Part& part) {
  std::vector<ProfilePoint> points;
  float widest = 0;
  for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
    const Vec2 along = Normalized(profile[i + 1] - profile[i]);
    // Points to the right of the profile's direction, which is outwards when it runs upwards.
    // Listed from the top down, the shape would be wound inside out, since triangles follow their
    // normals.
    const Vec2 normal(along.y, -along.x);
    // The last point stored is the end of the previous segment, at this same position. A gentle
    // bend, such as 30° with cosine 0.87, shares it with a mean normal; at 90° the cosine is 0, so
    // the position is stored again with a normal of its own.
    if (!points.empty() && glm::dot(points.back().normal, normal) > kLeastSmoothCosine) {
      points.back().normal = Normalized(points.back().normal + normal);
    } else {
      points.push_back({profile[i], normal});
    }
    points.push_back({profile[i + 1], normal});
    widest = std::max({widest, profile[i].x, profile[i + 1].x});
  }
  Spin(points, SidesFor(widest, part), part);
}

// Lays out one row of `sides` vertices for each profile point and joins neighbouring rows with
// quads. Where a row lies on the axis its vertices coincide, and AddTriangle drops the half of
// each quad that has no area.
void MeshBuilder::Spin(const std::vector<ProfilePoint>& profile, int sides, const Part& part) {
  const Mark start = Here();
  const std::vector<Vec2> circle = ArcOutline(1, 0, 360, sides);
  for (const ProfilePoint& point : profile) {
    for (int side = 0; side < sides; ++side) {
      const Vec3 outward(circle[side].x, 0, circle[side].y);
      AddVertex(outward * point.position.x + kUp * point.position.y,
                outward * point.normal.x + kUp * point.normal.y);
    }
  }
  const auto at = [&](std::size_t row, int side) {
    // The modulo joins the last side to the first without a second set of vertices at the seam.
    return static_cast<Mesh::Index>(start.vertex + row * sides + side % sides);
  };
  // Written as row + 1 because the size is unsigned: with an empty profile, size() - 1 would wrap
  // round to a huge number.
  for (std::size_t row = 0; row + 1 < profile.size(); ++row) {
    for (int side = 0; side < sides; ++side) {
      AddQuad(at(row, side), at(row + 1, side), at(row + 1, side + 1), at(row, side + 1));
    }
  }
  Place(start, part);
}

void MeshBuilder::Tube(const std::vector<Vec3>& points, float radius, const Part& part) {
  TaperedTube(points, radius, radius, part);
}

void MeshBuilder::TaperedTube(const std::vector<Vec3>& points, float startRadius, float endRadius,
                              const Part& part) {
  // Fewer than two points have no direction to follow, so nothing is added.
  if (points.size() < 2) return;
  const int spans = static_cast<int>(points.size()) - 1;
  Mesh tube;
  ShapeTube(tube, points,
            {.startRadius = startRadius,
             .endRadius = endRadius,
             .sides = SidesFor(std::max(startRadius, endRadius), part),
             .segments = spans == 1 ? 1 : spans * kTubeRingsPerSpan});
  // The tube is shaped as a mesh of its own; appending it shifts its indices and applies the part.
  Append(tube, part);
}

}  // namespace clamber
