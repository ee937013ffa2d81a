// Where a widget sits in its parent's rectangle, in canvas units with y up.
//
// Nothing is cached: layout is worked out when something is drawn or touched, so `config` may be
// changed at any time and an idle widget costs nothing. The object's own local position, rotation
// and scale apply on top, about the pivot. An object without a RectTransform fills its parent.
#pragma once

#include <string>

#include "platform/scene/game_object.h"
#include "platform/ui/rect.h"

namespace clamber {

/// Points of a rectangle, for anchors, pivots and alignment.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5F, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5F};
inline constexpr Vec2 kCenter{0.5F, 0.5F};
inline constexpr Vec2 kRight{1, 0.5F};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5F, 0};
inline constexpr Vec2 kBottomRight{1, 0};
}  // namespace anchor

struct Layout {
  Vec2 anchorMin = anchor::kCenter;  ///< Fractions of the parent's rectangle.
  Vec2 anchorMax = anchor::kCenter;
  Vec2 pivot = anchor::kCenter;  ///< A fraction of the widget's own rectangle.
  Vec2 position;                 ///< Of the pivot, from the anchors.
  Vec2 size;                     ///< Added to the distance between the anchors.
};

/// A fixed size, with its centre at `position` from one point of the parent.
inline Layout Anchored(Vec2 anchor, Vec2 position, Vec2 size) {
  return {.anchorMin = anchor, .anchorMax = anchor, .position = position, .size = size};
}

inline Layout Centered(Vec2 size, Vec2 position = {}) {
  return Anchored(anchor::kCenter, position, size);
}

/// The parent's rectangle less a margin on each side.
inline Layout Stretched(float left, float bottom, float right, float top) {
  return {.anchorMin = anchor::kBottomLeft,
          .anchorMax = anchor::kTopRight,
          .position = {(left - right) / 2, (bottom - top) / 2},
          .size = {-left - right, -bottom - top}};
}

inline Layout Stretched(float margin = 0) { return Stretched(margin, margin, margin, margin); }

/// As wide as the parent, lying against its top (1) or bottom (0) edge, or anywhere between.
inline Layout Band(float edge, float height, float offset = 0) {
  return {.anchorMin = {0, edge},
          .anchorMax = {1, edge},
          .pivot = {0.5F, edge},
          .position = {0, offset},
          .size = {0, height}};
}

class RectTransform final : public Component {
 public:
  Layout config;

  /// In canvas units, before any scale.
  [[nodiscard]] Vec2 size() const;

  /// The box round it on the screen, in pixels from the bottom left.
  [[nodiscard]] Rect screenRect() const;

  /// Moves the pivot onto a screen point.
  void SetScreenPosition(Vec2 screenPoint);
};

/// A new child with a RectTransform. Later siblings are drawn, and touched, over earlier ones.
GameObject& AddWidget(GameObject& parent, std::string name, const Layout& layout = Stretched());

}  // namespace clamber
