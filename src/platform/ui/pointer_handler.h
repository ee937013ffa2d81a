// How a component hears of the pointer. A press goes to the handlers of the nearest object, from
// the graphic that was hit upwards, that has any; that object then gets the rest of the gesture.
#pragma once

#include "platform/core/math.h"

namespace clamber {

/// In screen points.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;  ///< Since the last frame.
};

class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;

  virtual void OnPointerDown(const PointerEvent&) {}
  /// Wherever the pointer is by then, and also when a scroll view takes the gesture over.
  virtual void OnPointerUp(const PointerEvent&) {}
  /// After OnPointerUp, if the pointer came up on the widget that it went down on.
  virtual void OnPointerClick(const PointerEvent&) {}
  /// The pointer left the pressed widget.
  virtual void OnPointerExit(const PointerEvent&) {}
  /// The pointer moved while down. Only for a handler that takes drags.
  virtual void OnDrag(const PointerEvent&) {}

  /// Whether it follows drags, including those that begin on a descendant that does not.
  [[nodiscard]] virtual bool takesDrags() const { return false; }
  /// Whether a finger that is already down, and belongs to no other widget, counts as a press.
  [[nodiscard]] virtual bool takesHeldPointer() const { return false; }
  /// Whether a tap would do anything now. It is only reported; the events come regardless.
  [[nodiscard]] virtual bool interactable() const { return true; }
};

}  // namespace clamber
