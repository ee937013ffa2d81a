#include "content/level/walls/backdrop.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "content/level/level_depths.h"

namespace clamber {
namespace {

constexpr float kMostRows = 256;
/// Less than a wall's rim, which hides what is left out because of it.
constexpr float kSlack = 0.01F;

/// From `x` to `y` across the map; empty if they are the wrong way round.
using Span = Vec2;

Span SpanAt(const ConvexShape& shape, float y) {
  Span span(std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest());
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const Vec2& from = shape[i];
    const Vec2& to = shape[(i + 1) % shape.size()];
    if ((from.y < y) == (to.y < y)) continue;
    const float x = Lerp(from.x, to.x, InverseLerp(from.y, to.y, y));
    span = {std::min(span.x, x), std::max(span.y, x)};
  }
  return span;
}

/// In order. A convex shape covers a row wherever it covers both its bottom and its top.
std::vector<Span> CoveredSpans(std::span<const ConvexShape> walls, float bottom, float top) {
  std::vector<Span> covered;
  for (const ConvexShape& wall : walls) {
    const Span low = SpanAt(wall, bottom + kSlack);
    if (low.x >= low.y) continue;
    const Span high = SpanAt(wall, top - kSlack);
    const Span both(std::max(low.x, high.x), std::min(low.y, high.y));
    if (both.x < both.y) covered.push_back(both);
  }
  std::sort(covered.begin(), covered.end(), [](Span a, Span b) { return a.x < b.x; });
  return covered;
}

}  // namespace

MeshPtr BuildBackdropMesh(std::span<const ConvexShape> walls, Vec2 size) {
  std::vector<Vertex> vertices;
  std::vector<Mesh::Index> indices;
  const auto addTile = [&](Vec2 min, Vec2 max) {
    const auto first = static_cast<Mesh::Index>(vertices.size());
    for (const Vec2& corner : {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}) {
      vertices.push_back({.position = {corner, kBackdropZ}, .uv = corner});
    }
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  };

  const float rowHeight = std::ceil(size.y / kMostRows);
  for (int row = 0; static_cast<float>(row) * rowHeight < size.y; ++row) {
    const float bottom = static_cast<float>(row) * rowHeight;
    const float top = bottom + rowHeight;
    float reached = 0;
    for (const Span& wall : CoveredSpans(walls, bottom, top)) {
      if (wall.x - reached > kSlack) addTile({reached, bottom}, {wall.x, top});
      reached = std::max(reached, wall.y);
    }
    if (size.x - reached > kSlack) addTile({reached, bottom}, {size.x, top});
  }
  return std::make_shared<Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace clamber
