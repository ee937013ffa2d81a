// An axis-aligned rectangle, with y up.
#pragma once

#include "platform/core/math.h"

namespace clamber {

struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) {
    return {center - size / 2.0F, center + size / 2.0F};
  }

  [[nodiscard]] Vec2 size() const { return max - min; }
  [[nodiscard]] Vec2 center() const { return (min + max) / 2.0F; }
  [[nodiscard]] bool empty() const { return max.x <= min.x || max.y <= min.y; }

  /// (0, 0) is the bottom left corner and (1, 1) the top right.
  [[nodiscard]] Vec2 At(Vec2 fraction) const { return min + size() * fraction; }

  [[nodiscard]] bool Contains(Vec2 point) const {
    return point.x >= min.x && point.y >= min.y && point.x < max.x && point.y < max.y;
  }
  [[nodiscard]] Rect Grown(float margin) const { return {min - margin, max + margin}; }
  [[nodiscard]] Rect Moved(Vec2 offset) const { return {min + offset, max + offset}; }
  [[nodiscard]] Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }

  bool operator==(const Rect&) const = default;
};

}  // namespace clamber
