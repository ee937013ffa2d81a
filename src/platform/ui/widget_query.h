// The screen as a player finds it, for tools and tests that play by touch.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/ui/rect.h"

namespace clamber {

class Joystick;

/// Marks a widget that is read as one with the labels on it, as a button is: a card with its text,
/// a strip with its caption.
class TextPanel final : public Component {};

struct WidgetInfo {
  std::string name;  ///< Of its object.
  /// Pixels from the bottom left, as drawn: a label's is the box round its ink.
  Rect rect;
  std::string text;       ///< Its labels' texts, joined by spaces.
  bool tappable = false;  ///< A tap on the centre of `rect` reaches it, and it is interactable.
  bool drawn = true;      ///< False for an area that only takes touches, and shows nothing there.
  bool clipped = false;   ///< Part of it is cut off, by the screen's edge or a scrolling view.
  float alpha = 1;        ///< How opaque it is drawn, with the fades of the groups it is in.
  /// It takes presses where nothing lies over it: an interactable button, say, even behind a shade.
  bool pressable = false;
};

/// Every pointer handler, text panel and label outside them that is on the screen, back to front,
/// and after a joystick that a thumb holds its ring, knob and the finger on it, as "stick-ring",
/// "stick-knob" and "stick-finger".
std::vector<WidgetInfo> VisibleWidgets();

/// The visible widget of that name; of several, a tappable one if there is any.
std::optional<WidgetInfo> FindWidget(std::string_view name);

/// The joystick that is shown, or null. Press at its `TouchPointFor({})`, let a frame run, and from
/// then on move to `TouchPointFor(direction)`.
Joystick* ShownJoystick();

}  // namespace clamber
