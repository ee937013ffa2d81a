// The shapes that are made from an outline.
#include <algorithm>

#include "platform/render/mesh_builder.h"
#include "platform/render/outline.h"

namespace clamber {
namespace {

/// An outline that bends by more than about 40° has an edge there.
constexpr float kLeastSmoothCosine = 0.76F;
/// Keeps the bevel of a needle-sharp corner from shooting far inwards.
constexpr float kLeastMitreDivisor = 0.25F;

/// Of the edge that leaves point `i` of an anticlockwise outline.
Vec2 EdgeNormal(const std::vector<Vec2>& outline, std::size_t i) {
  const Vec2 along = Normalized(outline[(i + 1) % outline.size()] - outline[i % outline.size()]);
  return {along.y, -along.x};
}

std::vector<Vec2> Inset(const std::vector<Vec2>& outline, float distance) {
  std::vector<Vec2> inset;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 before = EdgeNormal(outline, i + outline.size() - 1);
    const Vec2 after = EdgeNormal(outline, i);
    const float divisor = std::max(1 + glm::dot(before, after), kLeastMitreDivisor);
    inset.push_back(outline[i] - (before + after) * (distance / divisor));
  }
  return inset;
}

/// Anticlockwise, and with no point twice in a row.
std::vector<Vec2> Tidied(std::vector<Vec2> outline) {
  const auto same = [](Vec2 a, Vec2 b) { return Normalized(a - b) == Vec2(); };
  outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
  if (outline.size() > 1 && same(outline.front(), outline.back())) outline.pop_back();
  if (SignedArea(outline) < 0) std::reverse(outline.begin(), outline.end());
  return outline;
}

}  // namespace

void MeshBuilder::Extrude(const std::vector<Vec2>& outline, float depth, float bevel,
                          const Part& part) {
  const Mark start = Here();
  const float back = depth / 2;
  bevel = std::min(bevel, back);
  const std::vector<Vec2> rim = Tidied(outline);
  const std::vector<Vec2> face = Inset(rim, bevel);
  AddFace(face, -back, -kForward);
  AddFace(face, back, kForward);

  // Four vertices from front to back at each end of each edge.
  const auto addColumn = [&](std::size_t i, Vec2 own, Vec2 neighbour) {
    const bool smooth = glm::dot(own, neighbour) > kLeastSmoothCosine;
    const Vec3 normal(smooth ? Normalized(own + neighbour) : own, 0);
    const Mesh::Index first = AddVertex({face[i], -back}, -kForward);
    AddVertex({rim[i], bevel - back}, normal);
    AddVertex({rim[i], back - bevel}, normal);
    AddVertex({face[i], back}, kForward);
    return first;
  };
  for (std::size_t i = 0; i < rim.size(); ++i) {
    const Vec2 normal = EdgeNormal(rim, i);
    const Mesh::Index from = addColumn(i, normal, EdgeNormal(rim, i + rim.size() - 1));
    const Mesh::Index to = addColumn((i + 1) % rim.size(), normal, EdgeNormal(rim, i + 1));
    for (Mesh::Index band = 0; band < 3; ++band) {
      AddQuad(from + band, from + band + 1, to + band + 1, to + band);
    }
  }
  Place(start, part);
}

void MeshBuilder::Polygon(const std::vector<Vec2>& outline, const Part& part) {
  const Mark start = Here();
  AddFace(Tidied(outline), 0, -kForward);
  Place(start, part);
}

void MeshBuilder::Quad(Vec2 size, const Part& part) { Polygon(RectangleOutline(size), part); }

// A disc is so cheap that it can afford twice the sides of a solid.
void MeshBuilder::Disc(float radius, const Part& part) {
  const int sides = part.sides > 0 ? SidesFor(radius, part) : 2 * SidesFor(radius, part);
  Polygon(ArcOutline(radius, 0, 360, sides), part);
}

void MeshBuilder::AddFace(const std::vector<Vec2>& outline, float z, Vec3 normal) {
  const auto first = static_cast<Mesh::Index>(_vertices.size());
  for (const Vec2& point : outline) AddVertex({point, z}, normal);
  for (const auto& corners : Triangulate(outline)) {
    AddTriangle(first + corners[0], first + corners[1], first + corners[2]);
  }
}

}  // namespace clamber
