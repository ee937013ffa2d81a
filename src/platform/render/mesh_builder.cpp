// Placing and assembling, and the boxes. The other shapes are in mesh_builder_round.cpp and
// mesh_builder_flat.cpp.
#include "platform/render/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "platform/core/run.h"
#include "platform/render/outline.h"
#include "platform/render/placement.h"

namespace clamber {
namespace {

// Compared with the squared cross product, whose length is twice the area, so triangles below
// about 5e-8 square units are dropped. Shapes are measured before their part scales them.
constexpr float kLeastSqrArea = 1e-14F;

struct MeshCache {
  std::map<std::string, MeshPtr, std::less<>> meshes;
};

// Ties go to z first, then y. A vertex at (2, 3, 4) with normal (0, 0.8, 0.6) faces y most and
// gets (2, -4).
Vec2 ProjectedUv(const Vertex& vertex) {
  const Vec3 facing = glm::abs(vertex.normal);
  const Vec3 point = vertex.position;
  if (facing.z >= facing.x && facing.z >= facing.y) return {point.x, -point.y};
  return facing.y >= facing.x ? Vec2(point.x, -point.z) : Vec2(point.z, -point.y);
}

}  // namespace

void MeshBuilder::Box(Vec3 size, const Part& part) {
  // With no bevel the rim and face points coincide, so the bevel bands have no area and
  // AddTriangle drops them. That leaves 4 triangles for front and back and 8 for the sides.
  Extrude(RectangleOutline(Vec2(size)), size.z, 0, part);
}

void MeshBuilder::BevelBox(Vec3 size, float bevel, const Part& part) {
  AddSoftBox(size, bevel, 1, part);
}

void MeshBuilder::RoundedBox(Vec3 size, float radius, const Part& part) {
  AddSoftBox(size, radius, 3, part);
}

// A sphere cut into eighths that are moved apart to the corners; the gaps become edges and faces.
void MeshBuilder::AddSoftBox(Vec3 size, float radius, int steps, const Part& part) {
  const Mark start = Here();
  // Half the shortest side is the limit, or the corner centres would cross over. A size of (2, 1,
  // 4) with radius 0.8 gets 0.5, and `inner` becomes (0.5, 0, 1.5).
  radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
  const Vec3 inner = size / 2.0F - radius;
  const int rows = 2 * (steps + 1);
  const int columns = 4 * (steps + 1);
  const float stepAngle = kPi / 2 / static_cast<float>(steps);

  for (int row = 0; row < rows; ++row) {
    // Subtracting `half` repeats the equator's latitude, once for the lower corners and once for
    // the upper. With one step the rows lie at -90°, 0°, 0° and 90°; the band between the equal
    // ones forms the upright sides. `quarter` does the same for longitude.
    const int half = row / (steps + 1);
    const float latitude = static_cast<float>(row - half) * stepAngle - kPi / 2;
    for (int column = 0; column < columns; ++column) {
      const int quarter = column / (steps + 1);
      const float longitude = static_cast<float>(column - quarter) * stepAngle;
      const Vec3 normal(std::cos(latitude) * std::cos(longitude), std::sin(latitude),
                        std::cos(latitude) * std::sin(longitude));
      const Vec3 corner(quarter == 0 || quarter == 3 ? 1 : -1, half == 0 ? -1 : 1,
                        quarter < 2 ? 1 : -1);
      AddVertex(corner * inner + normal * radius, normal);
    }
  }

  const auto at = [&](int row, int column) {
    return static_cast<Mesh::Index>(start.vertex + row * columns + column % columns);
  };
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      AddQuad(at(row, column), at(row + 1, column), at(row + 1, column + 1), at(row, column + 1));
    }
  }
  // The first column of each quarter stands at its own corner, so these four close the flat bottom
  // and top. One order serves both, since AddTriangle winds by the normals.
  for (const int row : {0, rows - 1}) {
    AddQuad(at(row, 0), at(row, columns / 4), at(row, columns / 2), at(row, columns * 3 / 4));
  }
  Place(start, part);
}

void MeshBuilder::Append(const Mesh& mesh, const Part& part) {
  const Mark start = Here();
  _vertices.insert(_vertices.end(), mesh.vertices().begin(), mesh.vertices().end());
  for (const Mesh::Index index : mesh.indices()) {
    // Indices count from the start of the appended mesh, so they are shifted past the vertices
    // already here.
    _indices.push_back(static_cast<Mesh::Index>(start.vertex) + index);
  }
  Place(start, part);
}

void MeshBuilder::Group(const Part& part, const std::function<void()>& build) {
  const Mark start = Here();
  // Shapes inside have already been placed by their own parts; the group then moves them again as
  // a whole, so groups can be nested. `build` has to add to this same builder.
  build();
  Place(start, part);
}

void MeshBuilder::Mirrored(const std::function<void()>& build) {
  // `build` runs twice, so any side effect it has happens twice too. The mirror plane is x = 0 of
  // the enclosing group.
  build();
  Group({.scale = {-1, 1, 1}}, build);
}

std::shared_ptr<Mesh> MeshBuilder::Build() {
  // Done last, from the final positions and normals, so the scale of a texture does not depend on
  // a part's scale. This also replaces the coordinates of appended meshes.
  for (Vertex& vertex : _vertices) vertex.uv = ProjectedUv(vertex);
  return std::make_shared<Mesh>(std::exchange(_vertices, {}), std::exchange(_indices, {}));
}

Mesh::Index MeshBuilder::AddVertex(Vec3 position, Vec3 normal) {
  _vertices.push_back({.position = position, .normal = normal});
  return static_cast<Mesh::Index>(_vertices.size() - 1);
}

void MeshBuilder::AddTriangle(Mesh::Index a, Mesh::Index b, Mesh::Index c) {
  const Vec3 origin = _vertices[a].position;
  const Vec3 facing = Cross(_vertices[b].position - origin, _vertices[c].position - origin);
  if (SqrLength(facing) < kLeastSqrArea) return;
  // The normals decide which side is the front, so they must be right before the triangle is
  // added; callers need not care about the order of corners.
  if (Dot(facing, _vertices[a].normal + _vertices[b].normal + _vertices[c].normal) < 0) {
    std::swap(b, c);
  }
  _indices.insert(_indices.end(), {a, b, c});
}

void MeshBuilder::AddQuad(Mesh::Index a, Mesh::Index b, Mesh::Index c, Mesh::Index d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void MeshBuilder::Place(Mark from, const Part& part) {
  Mat4 matrix = glm::mat4_cast(Euler(part.turn));
  // Scaling the columns of the rotation applies the scale first, along the shape's own axes, then
  // the turn, and `at` last.
  for (int axis = 0; axis < 3; ++axis) matrix[axis] *= part.scale[axis];
  matrix[3] = Vec4(part.at, 1);

  const auto vertices = std::span(_vertices).subspan(from.vertex);
  PlaceGeometry(vertices, std::span(_indices).subspan(from.index), matrix, part.color);
  // A group can raise the glow of what it holds but not lower it: 0.3 inside a group with 0 stays
  // 0.3.
  for (Vertex& vertex : vertices) vertex.glow = std::max(vertex.glow, part.glow);
}

MeshPtr CachedMesh(std::string_view key, const std::function<void(MeshBuilder&)>& build) {
  auto& meshes = PerRun<MeshCache>().meshes;
  // A hit never runs `build`, so a second recipe under the same key is ignored and the first mesh
  // comes back.
  if (const auto found = meshes.find(key); found != meshes.end()) return found->second;
  MeshBuilder builder;
  build(builder);
  // Stored only once it is complete: if `build` throws, nothing is cached and the next call tries
  // again.
  return meshes.emplace(key, builder.Build()).first->second;
}

}  // namespace clamber
