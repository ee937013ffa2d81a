/*
 * Answers pointer questions by passing them through one gated check per state, and adds a widget
 * test where the caller asks for it. The canvas for that test is the caller's or the default set
 * by Initialize.
 */
#include "engine/input/controller_inputs.h"

#include "platform/input/input.h"
#include "platform/ui/raycast.h"

namespace clamber {

void ControllerInputs::Initialize(Ref<Canvas> defaultGraphicRaycaster, bool enable) {
  _graphicRaycaster = defaultGraphicRaycaster;
  enableInputs = enable;
}

MouseStatue ControllerInputs::GetMouseState() {
  // Held is tried last, so a press or release is reported even when the pointer also counts as
  // held.
  for (const MouseStatue state : {MouseStatue::Down, MouseStatue::Up, MouseStatue::Idle}) {
    if (OnMouse(state)) return state;
  }
  return MouseStatue::Non;
}

bool ControllerInputs::OnMouse(MouseStatue mouseType) {
  if (!enableInputs) return false;
  switch (mouseType) {
    case MouseStatue::Idle:
      return Input::pointerHeld();
    case MouseStatue::Down:
      return Input::pointerPressed();
    case MouseStatue::Up:
      return Input::pointerReleased();
    case MouseStatue::Non:
      break;
  }
  return false;
}

bool ControllerInputs::OnMouse(bool passThroughUI, Ref<Canvas> graphicRaycaster) {
  // Resolved before the gate is tested, because short-circuiting would otherwise hide a missing
  // canvas until the pointer is used.
  const Ref<Canvas> canvas = OrDefault(graphicRaycaster);
  // Here a widget blocks holds and releases as well as presses, unlike in the overload that takes
  // a state.
  return OnMouse() && (passThroughUI || !IsRaycastedUI(canvas));
}

bool ControllerInputs::OnMouse(MouseStatue mouseType, bool passThroughUI,
                               Ref<Canvas> graphicRaycaster) {
  const Ref<Canvas> canvas = OrDefault(graphicRaycaster);
  return OnMouse(mouseType) &&
         (mouseType != MouseStatue::Down || passThroughUI || !IsRaycastedUI(canvas));
}

bool ControllerInputs::IsRaycastedUI(Ref<Canvas> graphicRaycaster) {
  return !RaycastCanvas(*OrDefault(graphicRaycaster), Input::pointerPosition()).empty();
}

Ref<Canvas> ControllerInputs::OrDefault(Ref<Canvas> graphicRaycaster) {
  if (graphicRaycaster) return graphicRaycaster;
  if (!_graphicRaycaster) throw ArgumentNullError("There is no canvas to look for widgets on");
  return _graphicRaycaster;
}

}  // namespace clamber
