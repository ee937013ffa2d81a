// Carries vertices by a matrix, keeping their normals true under any scale or mirroring.
#pragma once

#include <span>
#include <utility>

#include <glm/mat3x3.hpp>

#include "platform/render/mesh.h"

namespace clamber {

inline bool Mirrors(const Mat4& matrix) {
  return Dot(Cross(Vec3(matrix[0]), Vec3(matrix[1])), Vec3(matrix[2])) < 0;
}

/// Moves and tints `vertices`. A mirroring also turns the triangles of `indices` over, so that
/// they still face outwards.
inline void PlaceGeometry(std::span<Vertex> vertices, std::span<Mesh::Index> indices,
                          const Mat4& matrix, Color tint) {
  const glm::mat3 axes(matrix);
  const Vec3 origin(matrix[3]);
  const bool mirrors = Mirrors(matrix);
  const glm::mat3 normalAxes =
      glm::mat3(Cross(axes[1], axes[2]), Cross(axes[2], axes[0]), Cross(axes[0], axes[1])) *
      (mirrors ? -1.0F : 1.0F);
  for (Vertex& vertex : vertices) {
    vertex.position = axes * vertex.position + origin;
    const Vec3 normal = normalAxes * vertex.normal;
    if (const float length = Length(normal); length > 0) vertex.normal = normal / length;
    vertex.color = vertex.color * tint;
  }
  if (!mirrors) return;
  for (std::size_t i = 0; i < indices.size(); i += 3) std::swap(indices[i], indices[i + 1]);
}

}  // namespace clamber
