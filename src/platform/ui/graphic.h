// A widget that is seen, and that the pointer can hit. A disabled one is neither.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/placement.h"

namespace clamber {

class DrawList;

class Graphic : public Component {
 public:
  virtual void Draw(DrawList& list, const Placement& placement) const = 0;

  /// Whether it stops the pointer. One whose object has a pointer handler always does.
  [[nodiscard]] virtual bool raycastTarget() const { return false; }

  [[nodiscard]] virtual bool Covers(const Placement& placement, Vec2 screenPoint) const {
    return placement.rect.Contains(placement.ToLocal(screenPoint));
  }
};

}  // namespace clamber
