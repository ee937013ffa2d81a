#include "platform/ui/widget_events.h"

#include <utility>

#include "platform/core/guarded.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/raycast.h"

namespace clamber {
namespace {

/// How far a finger may wander, in canvas units, before a press on a button in a list is a drag.
constexpr float kDragThreshold = 12;

void Send(const Ref<GameObject>& object, void (IPointerHandler::*call)(const PointerEvent&),
          const PointerEvent& event) {
  // By index, since a handler may add components or destroy the object.
  for (std::size_t i = 0; object && i < object->components().size(); ++i) {
    Component& component = *object->components()[i];
    auto* handler = dynamic_cast<IPointerHandler*>(&component);
    if (handler != nullptr && component.isLive()) {
      Guarded(&component, [&] { (handler->*call)(event); });
    }
  }
}

GameObject* DragTargetFrom(GameObject* object) {
  for (; object != nullptr; object = object->parent()) {
    const IPointerHandler* handler = LiveHandlerOn(*object);
    if (handler != nullptr && handler->takesDrags()) return object;
  }
  return nullptr;
}

}  // namespace

void WidgetEvents::Dispatch() {
  const Vec2 position = Input::pointerPosition();
  _event.delta = position - std::exchange(_event.position, position);
  if (_pressed && !_pressed->activeInHierarchy()) _pressed = nullptr;

  if (Input::pointerPressed()) {
    _event = {.position = position, .pressPosition = position};
    _clickable = true;
    Press(PressTargetAt(position));
  } else if (_pressed) {
    if (_event.delta != Vec2()) Move();
    if (Input::pointerReleased()) Release();
  } else if (Input::pointerHeld()) {
    OfferHeldPointer();
  }
}

void WidgetEvents::Press(GameObject* target) {
  _pressed = target;
  _inside = true;
  Send(_pressed, &IPointerHandler::OnPointerDown, _event);
}

void WidgetEvents::Move() {
  GameObject* dragged = DragTargetFrom(_pressed.get());
  const bool wandered =
      Distance(_event.position, _event.pressPosition) > kDragThreshold * Canvas::screenScale();
  if (dragged != nullptr && wandered) _clickable = false;

  if (dragged == _pressed.get()) {
    Send(_pressed, &IPointerHandler::OnDrag, _event);
  } else if (dragged != nullptr && wandered) {
    const Ref<GameObject> heir = dragged;
    Release();
    Press(heir.get());
    Send(_pressed, &IPointerHandler::OnDrag, _event);
  } else {
    const bool inside = PressTargetAt(_event.position) == _pressed.get();
    if (std::exchange(_inside, inside) && !inside) {
      Send(_pressed, &IPointerHandler::OnPointerExit, _event);
    }
  }
}

void WidgetEvents::Release() {
  const Ref<GameObject> pressed = std::exchange(_pressed, nullptr);
  const bool clicked = _clickable && PressTargetAt(_event.position) == pressed.get();
  Send(pressed, &IPointerHandler::OnPointerUp, _event);
  if (clicked) Send(pressed, &IPointerHandler::OnPointerClick, _event);
}

void WidgetEvents::OfferHeldPointer() {
  GameObject* target = PressTargetAt(_event.position);
  if (target == nullptr || !LiveHandlerOn(*target)->takesHeldPointer()) return;
  _event = {.position = _event.position, .pressPosition = _event.position};
  _clickable = false;
  Press(target);
}

}  // namespace clamber
