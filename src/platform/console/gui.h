// The immediate-mode GUI, for development overlays. A GuiComponent says anew in every frame what it
// shows, above all widgets. While none is live, the GUI costs nothing.
#pragma once

#include <string_view>

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace clamber {

/// In pixels from the top left of the screen.
struct GuiRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

enum class GuiAlignment { UpperLeft, UpperRight, MiddleCenter };

struct GuiStyle {
  int fontSize = 16;  ///< Pixels.
  Color color = kWhite;
  GuiAlignment alignment = GuiAlignment::UpperLeft;
};

/// To be called from OnGui only. What is drawn later lies on top.
class Gui {
 public:
  /// Text may spill out of its rectangle. It lets touches through.
  static void Label(GuiRect rect, std::string_view text, const GuiStyle& style = {});

  /// A dark panel with a caption, which takes the touches on it.
  static void Box(GuiRect rect, std::string_view text, int fontSize);

  /// True in the frame in which it is clicked.
  static bool Button(GuiRect rect, std::string_view text, int fontSize);
};

class GuiComponent : public Component {
 private:
  friend class GuiSystem;

  /// Once a frame while live, after the late callbacks, in the order they were enabled.
  virtual void OnGui() = 0;

  void OnEnable() final;
  void OnDisable() final;
};

}  // namespace clamber
