/*
 * Sorts the faces and rims of a solid into square regions of the map and turns each region into
 * one mesh. A shape goes whole into the region of its first corner, and an outline edge into that
 * of its start, so a face and its rim can end up in different meshes. The outline is taken from
 * all the shapes together, so the border of a region adds no rim of its own.
 */
#include "content/level/walls/wall_mesh.h"

#include <array>
#include <cmath>
#include <map>

#include "content/level/level_depths.h"

namespace clamber {
namespace {

constexpr float kRegionSide = 32;
constexpr float kCornerStepDegrees = 30;
// Must stay wider than the 0.01 by which the backdrop may stop short of a wall, since the rim
// hides that gap.
constexpr float kRimWidth = 0.2F;
/// Above 1, so that the top of the rim is a band of light round the face.
constexpr float kCrestShade = 1.24F;

/// A point of the rim's cross-section.
struct ProfilePoint {
  float out;   ///< From the shape's edge.
  float back;  ///< From the face.
  float tilt;  ///< Of the normal: 0 faces the camera and 1 faces out.
  float shade;
  float glow;
};

// From the face outwards, then back. The last two points share `out`, which makes the side
// straight; its depth is counted from kWallFront, so a solid with that `frontZ` ends on the
// backdrop.
constexpr std::array<ProfilePoint, 4> kProfile{{
    {0, 0, 0, kCrestShade, 0},
    {kRimWidth * 0.45F, 0.02F, 0.35F, kCrestShade, 0.4F},
    {kRimWidth, 0.14F, 1, 0.9F, 0.2F},
    {kRimWidth, kBackdropZ - kWallFront, 1, 0.72F, 0.3F},
}};

class Region {
 public:
  void AddFace(const ConvexShape& shape, float z) {
    const Mesh::Index first = NextIndex();
    for (const Vec2& corner : shape) {
      _vertices.push_back({.position = {corner, z}, .uv = corner});
    }
    // A fan from the first corner, which needs a convex shape: four corners give (0, 2, 1) and (0,
    // 3, 2).
    for (Mesh::Index i = first + 2; i < NextIndex(); ++i) {
      _indices.insert(_indices.end(), {first, i, i - 1});
    }
  }

  void AddRim(const OutlineEdge& edge, float z) {
    AddSection(edge.from, edge.normal, z);
    ExtendTo(edge.to, edge.normal, z);
    // The 0.01 keeps rounding from adding a step: 90 degrees gives ceil(2.99), or 3 steps of 30. A
    // turn of 0 gives none, and the rim just ends at `to`.
    const int steps = static_cast<int>(std::ceil(edge.cornerTurn / kCornerStepDegrees - 0.01F));
    for (int step = 1; step <= steps; ++step) {
      const float turn = edge.cornerTurn * static_cast<float>(step) / static_cast<float>(steps);
      ExtendTo(edge.to, Vec2(AngleAxis(turn, kForward) * Vec3(edge.normal, 0)), z);
    }
  }

  MeshPtr Build() { return std::make_shared<Mesh>(std::move(_vertices), std::move(_indices)); }

 private:
  [[nodiscard]] Mesh::Index NextIndex() const { return static_cast<Mesh::Index>(_vertices.size()); }

  void AddSection(Vec2 at, Vec2 normal, float z) {
    for (const ProfilePoint& point : kProfile) {
      const Vec2 position = at + normal * point.out;
      _vertices.push_back({.position = {position, z + point.back},
                           .normal = Normalized(Vec3(normal * point.tilt, point.tilt - 1)),
                           .uv = position,
                           .color = {point.shade, point.shade, point.shade},
                           .glow = point.glow});
    }
  }

  /// Adds a section and joins it to the one before.
  void ExtendTo(Vec2 at, Vec2 normal, float z) {
    constexpr auto kCount = static_cast<Mesh::Index>(kProfile.size());
    const Mesh::Index first = NextIndex();
    AddSection(at, normal, z);
    for (Mesh::Index next = first; next + 1 < first + kCount; ++next) {
      // Counts back one section, so nothing else may be added between a section and the one that
      // extends it.
      const Mesh::Index last = next - kCount;
      _indices.insert(_indices.end(), {last, next, last + 1, next, next + 1, last + 1});
    }
  }

  std::vector<Vertex> _vertices;
  std::vector<Mesh::Index> _indices;
};

}  // namespace

std::vector<MeshPtr> BuildWallMeshes(std::span<const ConvexShape> shapes, float frontZ) {
  std::map<std::pair<int, int>, Region> regions;
  const auto regionAt = [&regions](Vec2 point) -> Region& {
    const Vec2Int cell(point / kRegionSide);
    return regions[{cell.x, cell.y}];
  };
  for (const ConvexShape& shape : shapes) regionAt(shape.front()).AddFace(shape, frontZ);
  for (const OutlineEdge& edge : FindOutline(shapes)) regionAt(edge.from).AddRim(edge, frontZ);

  std::vector<MeshPtr> meshes;
  for (auto& [cell, region] : regions) meshes.push_back(region.Build());
  return meshes;
}

}  // namespace clamber
