// Coloured triangles. Most meshes come from a MeshBuilder and never change; one that does, such as
// a water surface, is edited in place. A triangle faces the side from which it runs clockwise.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/render/resource.h"

namespace clamber {

struct Vertex {
  Vec3 position;
  Vec3 normal = -kForward;
  Vec2 uv;
  Color color;
  float glow = 0;  ///< 1 shows the colour as it is, whatever the light.
};

/// Make it with std::make_shared.
class Mesh final : public Resource {
 public:
  using Index = std::uint32_t;

  Mesh() = default;
  Mesh(std::vector<Vertex> vertices, std::vector<Index> indices);

  [[nodiscard]] const std::vector<Vertex>& vertices() const { return _vertices; }
  /// Three a triangle.
  [[nodiscard]] const std::vector<Index>& indices() const { return _indices; }
  [[nodiscard]] int triangleCount() const { return static_cast<int>(_indices.size() / 3); }
  [[nodiscard]] const Bounds& bounds() const;

  /// An index with no vertex, or a triangle left incomplete, raises ArgumentError.
  void Set(std::vector<Vertex> vertices, std::vector<Index> indices);

  /// The vertices, to be changed now. Ask again for each change.
  std::span<Vertex> EditVertices();

  /// Gives each vertex the mean normal of the triangles that share it.
  void RecalculateNormals();

 private:
  std::vector<Vertex> _vertices;
  std::vector<Index> _indices;
  mutable Bounds _bounds;
  mutable std::uint32_t _boundsRevision = 0;
};

using MeshPtr = std::shared_ptr<const Mesh>;

/// The smallest axis-aligned box around `bounds` once it is carried by `matrix`.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);

}  // namespace clamber
