// Lines of debug text, stacked down the left or right edge of the screen. For use from OnGui.
#pragma once

#include <string_view>

#include "platform/console/gui.h"

namespace clamber {

enum class GUISide { Left, Right };

class GUIDisplay {
 public:
  static constexpr Color kBlue{0, 0, 1, 1};

  struct GUIInfo {
    GuiStyle guiStyle;
    GuiRect rect;
  };

  /// `index` is the line, from 0 at the top.
  static void MakeLabel(std::string_view text, int index, Color color = kBlue,
                        GUISide anchor = GUISide::Left);

  /// `font` is the size of the text, in hundredths of the screen's height.
  static GUIInfo GetGUIInfo(int index, Color color, GUISide anchor, int font);
};

}  // namespace clamber
