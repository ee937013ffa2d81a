// The input gate: questions about the pointer that all answer "no" while it is closed. A level
// opens it when it starts and closes it when it ends.
#pragma once

#include "platform/core/ref.h"
#include "platform/core/run.h"

namespace clamber {

class Canvas;

enum class MouseStatue {
  Non = -1,
  Idle,  ///< Held.
  Down,  ///< Pressed in this frame.
  Up,    ///< Released in this frame.
};

class ControllerInputs {
 public:
  static inline bool enableInputs = false;

  static void Initialize(Ref<Canvas> defaultGraphicRaycaster, bool enable);

  static MouseStatue GetMouseState();
  /// The pointer is pressed, held or released.
  static bool OnMouse() { return GetMouseState() != MouseStatue::Non; }
  static bool OnMouse(MouseStatue mouseType);

  // These look for widgets on the given canvas, or else on the default one. With neither they raise
  // ArgumentNullError, even while the gate is closed.

  static bool OnMouse(bool passThroughUI, Ref<Canvas> graphicRaycaster = {});
  /// Widgets stop only a press, never a hold or a release.
  static bool OnMouse(MouseStatue mouseType, bool passThroughUI, Ref<Canvas> graphicRaycaster = {});
  /// Whether the pointer is over a widget, whatever the gate says.
  static bool IsRaycastedUI(Ref<Canvas> graphicRaycaster = {});

 private:
  static Ref<Canvas> OrDefault(Ref<Canvas> graphicRaycaster);

  static inline Ref<Canvas> _graphicRaycaster;
  static inline const ResetEachRun kReset{enableInputs};
};

}  // namespace clamber
