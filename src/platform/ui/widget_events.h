// Turns the frame's input into calls on pointer handlers. Private to the platform.
#pragma once

#include "platform/core/ref.h"
#include "platform/ui/pointer_handler.h"

namespace clamber {

class GameObject;

class WidgetEvents {
 public:
  void Dispatch();

 private:
  void Press(GameObject* target);
  void Move();
  void Release();
  void OfferHeldPointer();

  PointerEvent _event;
  Ref<GameObject> _pressed;
  bool _inside = false;  ///< The pointer is over the pressed widget.
  bool _clickable = false;
};

}  // namespace clamber
