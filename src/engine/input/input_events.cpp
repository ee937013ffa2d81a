/*
 * Turns the polled state of the pointer into click and drag events. A press opens a gesture,
 * movement while held may make it a drag, and the release ends it as one or the other. Listeners,
 * settings and the gesture share one Dispatcher per run, and Update does nothing until Initialize
 * has filled it in.
 */
#include "engine/input/input_events.h"

#include "engine/input/controller_inputs.h"

namespace clamber {
namespace {

struct Gesture {
  InputInfo dragingData;
  bool isClickedDown = false;
  bool isClicked = false;
  bool isDragging = false;
};

struct Dispatcher {
  InterfaceEvent<IClick> click;
  InterfaceEvent<IBeginDrag> beginDrag;
  InterfaceEvent<IDrag> drag;
  InterfaceEvent<IEndDrag> endDrag;

  Ref<Canvas> graphicRaycaster;
  bool passThroughUI = true;
  float smoothDrag = 0;
  bool isInited = false;
  Gesture gesture;

  void Press() {
    const Vec2 point = Input::pointerPosition();
    // Both positions start at the press, so the first drag step is measured from there.
    gesture = {.dragingData = {point, point}, .isClickedDown = true};
  }

  void Hold() {
    // The last position stays put below the threshold, so slow movement adds up: with `smoothDrag`
    // 10, a pointer 6 away raises nothing, and 12 away raises a step. At 0, a pointer at rest
    // still raises nothing.
    if (Length(gesture.dragingData.lastDaltaDrag()) <= smoothDrag) return;
    if (!gesture.isDragging) {
      Raise(beginDrag, &IBeginDrag::OnBeginDrag);
      gesture.isDragging = true;
    }
    Raise(drag, &IDrag::OnDrag);
    // Moved only after the listeners have run, since they read the size of this step from it.
    gesture.dragingData.lastPosition = Input::pointerPosition();
  }

  void Release() {
    gesture.isClickedDown = false;
    if (gesture.isDragging) {
      Raise(endDrag, &IEndDrag::OnEndDrag);
    } else if (!ControllerInputs::IsRaycastedUI(graphicRaycaster)) {
      // Set before the event, so a listener that asks isClicked already gets true.
      gesture.isClicked = true;
      Raise(click, &IClick::OnClick);
    }
    gesture.isDragging = false;
  }

  template <class Listener>
  void Raise(InterfaceEvent<Listener>& event, void (Listener::*hear)(InputInfo)) const {
    // The data is copied into the call, so each listener gets the same positions even if one of
    // them resets the gesture.
    event.Invoke([hear, data = gesture.dragingData](Listener& to) { (to.*hear)(data); });
  }
};

}  // namespace

InterfaceEvent<IClick>& InputEvents::click() { return PerRun<Dispatcher>().click; }
InterfaceEvent<IBeginDrag>& InputEvents::beginDrag() { return PerRun<Dispatcher>().beginDrag; }
InterfaceEvent<IDrag>& InputEvents::drag() { return PerRun<Dispatcher>().drag; }
InterfaceEvent<IEndDrag>& InputEvents::endDrag() { return PerRun<Dispatcher>().endDrag; }
bool InputEvents::isClicked() { return PerRun<Dispatcher>().gesture.isClicked; }
bool InputEvents::isDragging() { return PerRun<Dispatcher>().gesture.isDragging; }

void InputEvents::Initialize(Ref<Canvas> graphicRaycaster, bool passThroughUI, float smoothDrag) {
  click().CleanNulls();
  beginDrag().CleanNulls();
  drag().CleanNulls();
  endDrag().CleanNulls();

  auto& dispatcher = PerRun<Dispatcher>();
  dispatcher.graphicRaycaster = graphicRaycaster;
  dispatcher.passThroughUI = passThroughUI;
  dispatcher.smoothDrag = smoothDrag;
  dispatcher.gesture = {};
  dispatcher.isInited = true;
}

void InputEvents::Update() {
  auto& dispatcher = PerRun<Dispatcher>();
  if (!dispatcher.isInited || !ControllerInputs::enableInputs) return;
  dispatcher.gesture.isClicked = false;
  if (ControllerInputs::OnMouse(MouseStatue::Down, dispatcher.passThroughUI)) {
    dispatcher.Press();
  } else if (dispatcher.gesture.isClickedDown && Input::pointerReleased()) {
    dispatcher.Release();
  } else if (dispatcher.gesture.isClickedDown && Input::pointerHeld()) {
    dispatcher.Hold();
  }
}

}  // namespace clamber
