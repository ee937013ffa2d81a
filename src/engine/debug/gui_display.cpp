/*
 * Turns a line number and a font percentage into a text style and a rectangle, both scaled to the
 * screen's height so that labels keep their proportions.
 */
#include "engine/debug/gui_display.h"

#include "platform/core/environment.h"

namespace clamber {
namespace {

constexpr int kLabelFont = 2;

int PercentOfHeight(int percent) { return Screen::size().y * percent / 100; }

}  // namespace

void GUIDisplay::MakeLabel(std::string_view text, int index, Color color, GUISide anchor) {
  const GUIInfo info = GetGUIInfo(index, color, anchor, kLabelFont);
  Gui::Label(info.rect, text, info.guiStyle);
}

GUIDisplay::GUIInfo GUIDisplay::GetGUIInfo(int index, Color color, GUISide anchor, int font) {
  const int fontSize = PercentOfHeight(font);
  const auto alignment =
      anchor == GUISide::Left ? GuiAlignment::UpperLeft : GuiAlignment::UpperRight;
  return {.guiStyle = {.fontSize = fontSize, .color = color, .alignment = alignment},
          .rect = {.y = static_cast<float>(index * fontSize),
                   .width = static_cast<float>(Screen::size().x),
                   .height = static_cast<float>(PercentOfHeight(kLabelFont))}};
}

}  // namespace clamber
