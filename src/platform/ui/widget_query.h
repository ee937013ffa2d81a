// The screen as a player finds it, for tools and tests that play by touch.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/rect.h"

namespace clamber {

class Joystick;

struct WidgetInfo {
  std::string name;       ///< Of its object.
  Rect rect;              ///< Pixels from the bottom left.
  std::string text;       ///< Its labels' texts, joined by spaces.
  bool tappable = false;  ///< A tap on the centre of `rect` reaches it, and it is interactable.
};

/// Every pointer handler and every label outside one that is on the screen, back to front.
std::vector<WidgetInfo> VisibleWidgets();

/// The visible widget of that name; of several, a tappable one if there is any.
std::optional<WidgetInfo> FindWidget(std::string_view name);

/// The joystick that is shown, or null. Press at its `TouchPointFor({})`, let a frame run, and from
/// then on move to `TouchPointFor(direction)`.
Joystick* ShownJoystick();

}  // namespace clamber
