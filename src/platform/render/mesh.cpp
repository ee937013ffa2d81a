/*
 * Holds triangle data and derives bounds and normals from it. Set and EditVertices mark the mesh
 * as changed, and bounds() compares revisions to decide whether its cached box still holds.
 * Transformed carries such a box through a matrix without looking at the vertices.
 */
#include "platform/render/mesh.h"

#include <algorithm>

#include "platform/core/errors.h"

namespace clamber {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<Index> indices) {
  Set(std::move(vertices), std::move(indices));
}

const Bounds& Mesh::bounds() const {
  if (_boundsRevision == revision()) return _bounds;
  Vec3 low = _vertices.empty() ? Vec3() : _vertices.front().position;
  Vec3 high = low;
  for (const Vertex& vertex : _vertices) {
    low = glm::min(low, vertex.position);
    high = glm::max(high, vertex.position);
  }
  _bounds = {(low + high) / 2.0F, (high - low) / 2.0F};
  _boundsRevision = revision();
  return _bounds;
}

void Mesh::Set(std::vector<Vertex> vertices, std::vector<Index> indices) {
  const auto hasVertex = [&vertices](Index index) { return index < vertices.size(); };
  // Checked before anything is moved in, so a rejected call leaves the mesh as it was.
  if (indices.size() % 3 != 0 || !std::all_of(indices.begin(), indices.end(), hasVertex)) {
    throw ArgumentError("A mesh needs whole triangles of its own vertices");
  }
  _vertices = std::move(vertices);
  _indices = std::move(indices);
  MarkChanged();
}

std::span<Vertex> Mesh::EditVertices() {
  // Marked when the span is handed out, not when it is written to. If bounds() runs in between,
  // later writes leave its cached box out of date.
  MarkChanged();
  return _vertices;
}

void Mesh::RecalculateNormals() {
  for (Vertex& vertex : EditVertices()) vertex.normal = {};
  for (std::size_t i = 0; i < _indices.size(); i += 3) {
    Vertex& a = _vertices[_indices[i]];
    Vertex& b = _vertices[_indices[i + 1]];
    Vertex& c = _vertices[_indices[i + 2]];
    // Unit length makes every triangle count equally, whatever its area.
    const Vec3 normal = Normalized(Cross(b.position - a.position, c.position - a.position));
    a.normal += normal;
    b.normal += normal;
    c.normal += normal;
  }
  for (Vertex& vertex : _vertices) vertex.normal = Normalized(vertex.normal);
}

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
  Vec3 extents;
  // Absolute values add up the furthest reach along each axis: a box with extents of 1, turned 45°
  // around z, reaches 0.71 + 0.71 = 1.41 in x.
  for (int axis = 0; axis < 3; ++axis) {
    extents += glm::abs(Vec3(matrix[axis])) * bounds.extents[axis];
  }
  return {Vec3(matrix * Vec4(bounds.center, 1)), extents};
}

}  // namespace clamber
