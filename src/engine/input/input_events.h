// Follows one press of the pointer from down to up, and tells listeners what it turned out to be: a
// drag if it moved beyond the threshold, otherwise a click. Nothing is raised while the gate is
// shut.
#pragma once

#include "engine/injection/interface_event.h"
#include "platform/input/input.h"

namespace clamber {

class Canvas;

/// In screen points. The derived values read the pointer as it is now.
struct InputInfo {
  Vec2 lastPosition;  ///< At the last drag step, or at the press.
  Vec2 initPoint;     ///< At the press.

  [[nodiscard]] static Vec2 currentPosition() { return Input::pointerPosition(); }
  [[nodiscard]] Vec2 daltaDrag() const { return currentPosition() - initPoint; }
  [[nodiscard]] float lengthDrag() const { return Length(daltaDrag()); }
  [[nodiscard]] Vec2 lastDaltaDrag() const { return currentPosition() - lastPosition; }
};

class IClick {
 public:
  virtual ~IClick() = default;
  virtual void OnClick(InputInfo data) = 0;
};

class IBeginDrag {
 public:
  virtual ~IBeginDrag() = default;
  virtual void OnBeginDrag(InputInfo data) = 0;
};

class IDrag {
 public:
  virtual ~IDrag() = default;
  virtual void OnDrag(InputInfo data) = 0;
};

class IEndDrag {
 public:
  virtual ~IEndDrag() = default;
  virtual void OnEndDrag(InputInfo data) = 0;
};

class InputEvents {
 public:
  /// Never for a release over a widget.
  static InterfaceEvent<IClick>& click();
  static InterfaceEvent<IBeginDrag>& beginDrag();
  static InterfaceEvent<IDrag>& drag();
  static InterfaceEvent<IEndDrag>& endDrag();

  /// In the frame of a click.
  static bool isClicked();
  static bool isDragging();

  /// Forgets any press and the listeners that are gone. Without `passThroughUI` a press on a widget
  /// does not count; `smoothDrag` is the pixels that the pointer must pass for each drag step.
  static void Initialize(Ref<Canvas> graphicRaycaster, bool passThroughUI, float smoothDrag);

  /// Once a frame.
  static void Update();
};

}  // namespace clamber
