// A widget's layout, worked out: its rectangle, where that lies on the screen, and what it inherits
// from the groups and clip areas above it.
#pragma once

#include <functional>

#include <glm/mat3x3.hpp>

#include "platform/ui/rect.h"

namespace clamber {

class Canvas;
class GameObject;

struct Placement {
  Rect rect;              ///< In the widget's own space, whose origin is its pivot.
  glm::mat3 toScreen{1};  ///< From that space to homogeneous screen points.
  Rect clip;              ///< On the screen. Nothing outside it is drawn or touched.
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  [[nodiscard]] Vec2 ToScreen(Vec2 local) const;
  /// Not finite if the widget is scaled to nothing.
  [[nodiscard]] Vec2 ToLocal(Vec2 screenPoint) const;
  /// The box round the rectangle.
  [[nodiscard]] Rect screenRect() const;
};

/// For any object, active or not. One outside every canvas is placed as if on a screen canvas.
Placement PlacementOf(const GameObject& widget);

using WidgetVisitor = std::function<void(GameObject&, const Placement&)>;

/// Visits the canvas's active objects from back to front. `visit` must not change the hierarchy.
void VisitWidgets(const Canvas& canvas, const WidgetVisitor& visit);

}  // namespace clamber
