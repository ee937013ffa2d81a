/*
 * Turns rectangles, glyphs, textures and ready-made triangles into one vertex list, one index list
 * and batches that are slices of the indices. Place has to come before what it applies to, as it
 * sets the transform, alpha and pixels per unit, and Cut has to follow it, as Place removes any
 * cut. Everything but ready-made triangles passes through AddQuad, which drops what cannot show.
 * BatchFor then extends the last batch or starts another.
 */
#include "platform/ui/draw/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/draw/glyph_atlas.h"

namespace clamber {
namespace {

constexpr std::array kCorners{Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)};
constexpr std::array kQuadIndices{0U, 1U, 2U, 0U, 2U, 3U};

/// From this many pixels on, the middle of a sheet is worth a batch with the cheapest shader.
constexpr float kPlainArea = 100 * 100;
/// Any distance in pixels that is well inside the cut.
constexpr float kUncut = 1;

PackedColor Pack(Color color, float alpha) {
  const auto channel = [](float value) {
    return static_cast<std::uint8_t>(std::lround(Clamp01(value) * UINT8_MAX));
  };
  return {channel(color.r), channel(color.g), channel(color.b), channel(color.a * alpha)};
}

}  // namespace

struct DrawList::Quad {
  Shading shading = Shading::Field;
  Rect rect;
  Rect uv;
  Vec3 shape;
  const Texture* texture = nullptr;
};

void DrawList::Clear() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
}

void DrawList::Place(const Placement& placement) {
  _placement = placement;
  _cut = {};
  const Vec2 origin = placement.ToScreen({});
  // The lengths of one unit along x and y on the screen span a parallelogram, and the root of its
  // area is the mean scale. Scaled by 2 and 8, the area is 16 and a unit counts as 4 pixels. A
  // placement seen edge on gives 0, for which AddRectangle draws nothing.
  const Vec2 x = placement.ToScreen({1, 0}) - origin;
  const Vec2 y = placement.ToScreen({0, 1}) - origin;
  _pixelsPerUnit = std::sqrt(std::abs(x.x * y.y - x.y * y.x));
}

void DrawList::Cut(const Rect& window, Vec2 pointOnLine, Vec2 normal) {
  _cut = {.active = true, .window = window, .point = pointOnLine, .normal = normal};
}

void DrawList::AddRectangle(const Rect& rect, float radius, const Paint& paint) {
  if (_pixelsPerUnit <= 0) return;
  const Vec2 half = rect.size() / 2.0F * _pixelsPerUnit;
  const float corner = std::min({radius * _pixelsPerUnit, half.x, half.y});
  // Half the blur falls outside the edge, and one more pixel leaves room for the smoothed edge.
  // Without it the quad would end before the fade does.
  const float margin = paint.blur * _pixelsPerUnit / 2 + 1;
  const Quad whole{.rect = rect.Grown(margin / _pixelsPerUnit),
                   .uv = Rect{-half, half}.Grown(margin),
                   .shape = {half, corner}};

  // The rim holds all that varies with the distance from the edge. A sheet of 300 by 200 pixels
  // with corners of 20 and no border or blur has a rim of 21, so its middle is 258 by 158, which
  // is over the limit, and it is split.
  const float rim = std::max(corner, paint.edge * _pixelsPerUnit) + margin;
  const Vec2 middleSize = 2.0F * glm::max(half - rim, 0.0F);
  // A cut sheet stays whole because the plain shader ignores the distance to the cut line.
  if (_cut.active || middleSize.x * middleSize.y < kPlainArea) return AddQuad(whole, paint);

  // Only the rim of a big sheet needs the distance field.
  const Rect middle = rect.Grown(-rim / _pixelsPerUnit);
  const Rect& all = whole.rect;
  // At an alpha below 1 the cover lets the middle show through, so it has to be drawn after all.
  if (!paint.middleHidden || _placement.alpha < 1) {
    AddQuad({.shading = Shading::Plain, .rect = all}, paint, middle);
  }
  // The four strips meet without overlapping, or translucent paint would be blended twice. Each
  // passes the whole quad along, so gradient and field run on across the seams.
  AddQuad(whole, paint, {all.min, {all.max.x, middle.min.y}});
  AddQuad(whole, paint, {{all.min.x, middle.max.y}, all.max});
  AddQuad(whole, paint, {{all.min.x, middle.min.y}, {middle.min.x, middle.max.y}});
  AddQuad(whole, paint, {{middle.max.x, middle.min.y}, {all.max.x, middle.max.y}});
}

void DrawList::AddGlyph(const Glyph& glyph, Vec2 origin, float size, const Paint& paint) {
  // The negative size tells the shader that this is a glyph. The third number is how many pixels
  // the field spans from 0 to 1: 12 for a size of 32 at one pixel per unit.
  AddQuad({.rect = {origin + glyph.bounds.min * size, origin + glyph.bounds.max * size},
           .uv = glyph.uv,
           .shape = {-1, -1, 2 * GlyphAtlas::kSpread * size * _pixelsPerUnit}},
          paint);
}

void DrawList::AddTexture(const Rect& rect, const Texture& texture, Color tint) {
  AddQuad({.shading = Shading::Textured, .rect = rect, .uv = {{0, 1}, {1, 0}}, .texture = &texture},
          {.top = tint});
}

void DrawList::AddTriangles(std::span<const ScreenVertex> vertices,
                            std::span<const std::uint16_t> indices, const Texture& texture,
                            const Rect& clip) {
  // The batch notes the present end of the indices as its start, so it has to be fetched before
  // they are added. Likewise the indices are offset before the vertices go in.
  BatchFor(Shading::Textured, &texture, clip).indexCount += indices.size();
  for (const std::uint16_t index : indices) _indices.push_back(_vertices.size() + index);
  for (const ScreenVertex& vertex : vertices) {
    _vertices.push_back({.position = {vertex.position, 1},
                         .uv = vertex.uv,
                         .fade = {0, kUncut},
                         .color = vertex.color});
  }
}

void DrawList::AddQuad(const Quad& quad, const Paint& paint) {
  AddQuad(quad, paint, _cut.active ? quad.rect.Intersection(_cut.window) : quad.rect);
}

void DrawList::AddQuad(const Quad& quad, const Paint& paint, const Rect& part) {
  const bool hasEdge = paint.edge > 0 && quad.shading == Shading::Field;
  if (paint.top.a <= 0 && paint.bottom.a <= 0 && !hasEdge) return;
  Placement shown = _placement;
  shown.rect = part;
  if (shown.rect.empty() || shown.screenRect().Intersection(shown.clip).empty()) return;

  BatchFor(quad.shading, quad.texture, shown.clip).indexCount += kQuadIndices.size();
  for (const std::uint32_t index : kQuadIndices) _indices.push_back(_vertices.size() + index);
  for (const Vec2& corner : kCorners) {
    const Vec2 point = shown.rect.At(corner);
    // Measured against the whole quad, not the part, so that a trimmed piece keeps its share of
    // texture and gradient.
    const Vec2 fraction = (point - quad.rect.min) / quad.rect.size();
    const Color fill = Lerp(paint.bottom, paint.top, fraction.y);
    const float insideCut =
        _cut.active ? glm::dot(point - _cut.point, _cut.normal) * _pixelsPerUnit : kUncut;
    // The position is left undivided for the GPU to interpolate in perspective. Without a border
    // the edge colour equals the fill, since the shader still mixes the two on the outermost
    // pixel.
    _vertices.push_back({.position = shown.toScreen * Vec3(point, 1),
                         .uv = quad.uv.At(fraction),
                         .shape = {quad.shape, paint.edge * _pixelsPerUnit},
                         .fade = {paint.blur * _pixelsPerUnit, insideCut},
                         .color = Pack(fill, shown.alpha),
                         .edgeColor = Pack(hasEdge ? paint.edgeColor : fill, shown.alpha)});
  }
}

DrawList::Batch& DrawList::BatchFor(Shading shading, const Texture* texture, const Rect& clip) {
  // Only the last batch may grow: joining an earlier one would change the order of painting. The
  // reference holds until the next batch is added.
  if (_batches.empty() || _batches.back().shading != shading ||
      _batches.back().texture != texture || _batches.back().clip != clip) {
    _batches.push_back({shading, texture, clip, static_cast<std::uint32_t>(_indices.size())});
  }
  return _batches.back();
}

}  // namespace clamber
