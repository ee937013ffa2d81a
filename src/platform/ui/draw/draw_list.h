// One frame of the overlay as triangles, in the order they are painted. It needs no GL.
//
// Rounded rectangles and letters are both distance fields, one computed and one looked up, so they
// are smooth at any size and share a batch. Only a texture, a clip or a big sheet starts another.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/core/color.h"
#include "platform/ui/placement.h"

namespace clamber {

class Texture;
struct Glyph;

using PackedColor = std::array<std::uint8_t, 4>;

struct Paint {
  Color top;
  Color bottom = top;
  float edge = 0;  ///< The width of a border inside a rectangle, or of an outline round a glyph.
  Color edgeColor = kClear;
  float blur = 0;
  bool middleHidden = false;  ///< Something opaque will cover all but the rim.
};

/// A corner of a ready-made triangle.
struct ScreenVertex {
  Vec2 position;  ///< A screen point.
  Vec2 uv;
  PackedColor color;
};

class DrawList {
 public:
  enum class Shading { Plain, Field, Textured };

  struct Vertex {
    Vec3 position;  ///< A homogeneous screen point.
    Vec2 uv;        ///< In the texture or atlas; for a rectangle, the offset from its centre.
    /// In pixels: half size, corner radius and edge width. A glyph has a negative size, and the
    /// range of its field in place of the radius.
    Vec4 shape;
    Vec2 fade;  ///< Blur, and the distance in pixels inside the cut.
    PackedColor color;
    PackedColor edgeColor;
  };

  struct Batch {
    Shading shading = Shading::Plain;
    const Texture* texture = nullptr;
    Rect clip;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
  };

  void Clear();

  /// Sets the space, clip and alpha of what is added next, and removes any cut.
  void Place(const Placement& placement);

  /// Keeps only what is within `window` and on the side of a line that `normal` points to.
  void Cut(const Rect& window, Vec2 pointOnLine, Vec2 normal);

  void AddRectangle(const Rect& rect, float radius, const Paint& paint);
  void AddGlyph(const Glyph& glyph, Vec2 origin, float size, const Paint& paint);
  /// The texture has to outlast the frame's drawing.
  void AddTexture(const Rect& rect, const Texture& texture, Color tint);

  /// For an immediate-mode GUI. The placement does not apply.
  void AddTriangles(std::span<const ScreenVertex> vertices, std::span<const std::uint16_t> indices,
                    const Texture& texture, const Rect& clip);

  [[nodiscard]] const std::vector<Vertex>& vertices() const { return _vertices; }
  [[nodiscard]] const std::vector<std::uint32_t>& indices() const { return _indices; }
  [[nodiscard]] const std::vector<Batch>& batches() const { return _batches; }

 private:
  struct Quad;
  struct CutLine {
    bool active = false;
    Rect window;
    Vec2 point;
    Vec2 normal;
  };

  void AddQuad(const Quad& quad, const Paint& paint);
  void AddQuad(const Quad& quad, const Paint& paint, const Rect& part);
  Batch& BatchFor(Shading shading, const Texture* texture, const Rect& clip);

  Placement _placement;
  float _pixelsPerUnit = 1;
  CutLine _cut;

  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<Batch> _batches;
};

}  // namespace clamber
