// Keeps what a world canvas shows whole on the screen.
#pragma once

#include "platform/scene/game_object.h"

namespace clamber {

class Canvas;
class CanvasGroup;
class Label;

/// Slides a widget of a world canvas sideways rather than let the screen's edge cut it off. It
/// leaves the screen only after its canvas has, and with a group, fades as the edge reaches it.
class StayOnScreen final : public Component {
 public:
  struct Config {
    Ref<Canvas> canvas;
    /// The widest line of this label sets the width to keep whole, with half an em either side.
    Ref<Label> label;
    float halfWidth = 0;  ///< Without a label, in the canvas's units.
    /// On the widget: gone by the time the edge would cut off a quarter of it.
    Ref<CanvasGroup> group;
  } config;

 private:
  void OnLateUpdate() override;
};

}  // namespace clamber
