/*
 * Draws labels, boxes and buttons at given pixels, straight into the draw list of the current
 * ImGui window. Boxes and buttons share AddPanel, which fills the rectangle, centres the caption
 * and reports the area to GuiSystem so that touches stop there. GuiComponent signs on with
 * GuiSystem when enabled and off when disabled, and that is what gets its OnGui called.
 */
#include "platform/console/gui.h"

#include <limits>

#include <imgui.h>

#include "platform/console/gui_system.h"

namespace clamber {
namespace {

constexpr float kRounding = 6;
constexpr Color kBoxColor = Color::Hex(0x14141E, 0.9F);
constexpr Color kButtonColor = Color::Hex(0x4A5380);
constexpr float kPressedLighter = 0.3F;

ImU32 Packed(Color color) { return ImColor(color.r, color.g, color.b, color.a); }

/// The share of a rectangle's spare room that goes to the left of a text, and above it.
Vec2 LeanOf(GuiAlignment alignment) {
  // For a text 40 wide in a rectangle of 100, the 60 to spare give an offset of 30 when centred
  // and 60 at the right. A text that is too wide makes this negative and spills over evenly or to
  // the left.
  if (alignment == GuiAlignment::MiddleCenter) return {0.5F, 0.5F};
  return {alignment == GuiAlignment::UpperRight ? 1 : 0, 0};
}

void AddPanel(GuiRect rect, Color color, float rounding, std::string_view text, int fontSize) {
  ImGui::GetWindowDrawList()->AddRectFilled(
      {rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, Packed(color), rounding);
  Gui::Label(rect, text, {.fontSize = fontSize, .alignment = GuiAlignment::MiddleCenter});
  GuiSystem::TakeTouches(rect);
}

}  // namespace

void Gui::Label(GuiRect rect, std::string_view text, const GuiStyle& style) {
  if (text.empty() || style.fontSize <= 0) return;
  const auto size = static_cast<float>(style.fontSize);
  const char* end = text.data() + text.size();
  // The unlimited width and the wrap width of 0 keep the text from being cut or wrapped.
  const ImVec2 extent =
      ImGui::GetFont()->CalcTextSizeA(size, std::numeric_limits<float>::max(), 0, text.data(), end);
  const Vec2 lean = LeanOf(style.alignment);
  const ImVec2 corner{rect.x + (rect.width - extent.x) * lean.x,
                      rect.y + (rect.height - extent.y) * lean.y};
  ImGui::GetWindowDrawList()->AddText(ImGui::GetFont(), size, corner, Packed(style.color),
                                      text.data(), end);
}

void Gui::Box(GuiRect rect, std::string_view text, int fontSize) {
  AddPanel(rect, kBoxColor, 0, text, fontSize);
}

bool Gui::Button(GuiRect rect, std::string_view text, int fontSize) {
  // ImGui asserts that an invisible button has a size, so an empty rectangle is neither drawn nor
  // clickable.
  if (rect.width <= 0 || rect.height <= 0) return false;
  ImGui::SetCursorScreenPos({rect.x, rect.y});
  // The caption is the ID, so captions have to differ within one component, and one that changes
  // between press and release loses the click. GuiSystem adds an ID per component, so two
  // components may use the same caption.
  const bool clicked =
      ImGui::InvisibleButton(("##" + std::string(text)).c_str(), {rect.width, rect.height});
  // IsItemActive speaks of the last item, so it has to be asked right after the invisible button.
  const Color color = kButtonColor.Lighter(ImGui::IsItemActive() ? kPressedLighter : 0);
  AddPanel(rect, color, kRounding, text, fontSize);
  return clicked;
}

void GuiComponent::OnEnable() { GuiSystem::Add(*this); }

void GuiComponent::OnDisable() { GuiSystem::Remove(*this); }

}  // namespace clamber
