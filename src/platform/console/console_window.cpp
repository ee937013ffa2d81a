/*
 * Draws the console window anew in each GUI pass and decides when it opens. OnGui claims the
 * window's touches, sets the style, then lays out title, switches, actions and log from what
 * DebugConsole and Log hold at that moment. Only the typed arguments are kept between passes.
 * ConsoleOpener sits apart from the window and switches that window's object on or off, which is
 * why it can still react while the console is closed.
 */
#include "platform/console/console_window.h"

#include <algorithm>
#include <cmath>

#include <imgui.h>

#include "platform/console/debug_console.h"
#include "platform/console/gui_system.h"
#include "platform/core/environment.h"
#include "platform/core/guarded.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"

namespace clamber {
namespace {

// In canvas units, and large enough for a finger.
constexpr float kTextSize = 21;
constexpr float kLogTextSize = 16;
constexpr float kButtonWidth = 210;
constexpr Vec2 kWindowSize{540, 800};
constexpr Vec2 kGestureArea{160, 70};

// Both the amount first shown and the step of the plus and minus buttons.
constexpr int kFirstAmount = 100;

// Starts from a fresh style each time, because ScaleAllSizes multiplies the sizes in place and
// would compound from pass to pass.
void ApplyStyle(float scale) {
  ImGuiStyle style;
  style.WindowPadding = {16, 12};
  style.FramePadding = {12, 8};
  style.ItemSpacing = {10, 7};
  style.FrameRounding = 8;
  style.ScrollbarSize = 24;
  style.WindowBorderSize = 0;
  style.Colors[ImGuiCol_WindowBg] = {0.08F, 0.08F, 0.14F, 0.95F};
  style.ScaleAllSizes(scale);
  ImGui::GetStyle() = style;
}

ImVec4 ColorOf(LogLevel level) {
  if (level == LogLevel::Error) return {1, 0.45F, 0.45F, 1};
  return level == LogLevel::Warning ? ImVec4(1, 0.8F, 0.3F, 1) : ImVec4(0.75F, 0.78F, 0.9F, 1);
}

// Applies to the current ImGui window, so it has to follow Begin. At a screen scale of 2, 21
// canvas units come to 42 pixels, given as a ratio to the size at which the font was baked.
void SetTextSize(float canvasUnits) {
  ImGui::SetWindowFontScale(canvasUnits * Canvas::screenScale() / GuiSystem::kFontSize);
}

// Screen points count y from the bottom, so the top strip is where y is large. At scale 1 on a
// screen of 1080 by 1920 it spans x from 460 to 620 and y above 1850.
bool InGestureArea(Vec2 screenPoint) {
  const Vec2 screen(Screen::size());
  const Vec2 area = kGestureArea * Canvas::screenScale();
  return std::abs(screenPoint.x - screen.x / 2) < area.x / 2 && screenPoint.y > screen.y - area.y;
}

}  // namespace

void ConsoleWindow::OnGui() {
  const Vec2 size = kWindowSize * Canvas::screenScale();
  const float left = (static_cast<float>(Screen::size().x) - size.x) / 2;
  GuiSystem::TakeTouches({left, 0, size.x, size.y});

  ApplyStyle(Canvas::screenScale());
  ImGui::SetNextWindowPos({left, 0});
  ImGui::SetNextWindowSize({size.x, size.y});
  ImGui::Begin("Console", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove);
  SetTextSize(kTextSize);
  ShowTitle();
  ImGui::Separator();
  for (const ConsoleVariable& variable : DebugConsole::variables()) {
    // The checkbox edits a copy, so that a change goes through Set, which also stores it.
    bool on = *variable.value;
    if (ImGui::Checkbox(variable.name.c_str(), &on)) variable.Set(on);
  }
  ImGui::Separator();
  // A copy, since an action may change the list.
  for (const ConsoleAction& action : std::vector(DebugConsole::actions())) ShowAction(action);
  ImGui::Separator();
  ShowLog();
  ImGui::End();
}

void ConsoleWindow::ShowTitle() {
  ImGui::AlignTextToFramePadding();
  ImGui::TextUnformatted("Debug console (F1)");
  // A button is as wide as its caption plus the padding on both sides; subtracting that sets it
  // flush with the right edge.
  const float width = ImGui::CalcTextSize("Close").x + 2 * ImGui::GetStyle().FramePadding.x;
  ImGui::SameLine(ImGui::GetWindowContentRegionMax().x - width);
  if (ImGui::Button("Close")) gameObject().SetActive(false);
}

void ConsoleWindow::ShowAction(const ConsoleAction& action) {
  const bool takesInt = action.argument == ConsoleAction::Argument::Int;
  // Inserts the starting value only the first time an action is shown; later passes get back what
  // was typed. The reference lets the widgets below edit the stored value directly.
  int& argument = _arguments.try_emplace(action.name, takesInt ? kFirstAmount : 0).first->second;

  // The widgets below have the same labels for each action, so the action's name has to tell their
  // IDs apart.
  ImGui::PushID(action.name.c_str());
  const bool run = ImGui::Button(action.name.c_str(), {kButtonWidth * Canvas::screenScale(), 0});
  if (takesInt) {
    ImGui::SameLine();
    ImGui::SetNextItemWidth(-1);
    ImGui::InputInt("##amount", &argument, kFirstAmount);
  } else if (action.argument == ConsoleAction::Argument::Bool) {
    bool on = argument != 0;
    ImGui::SameLine();
    // ImGui takes the ID from the part at ###, so the checkbox stays the same widget when its
    // visible caption changes.
    if (ImGui::Checkbox(on ? "true###flag" : "false###flag", &on)) argument = on ? 1 : 0;
  }
  ImGui::PopID();

  // The owner is tested again because an action run earlier in this pass may have destroyed it.
  if (run && action.owner) Guarded(action.owner.get(), [&] { action.run(argument); });
}

void ConsoleWindow::ShowLog() {
  SetTextSize(kLogTextSize);
  ImGui::BeginChild("Log");
  for (const LogEntry& entry : Log::recent()) {
    ImGui::PushStyleColor(ImGuiCol_Text, ColorOf(entry.level));
    // The format keeps percent signs in a log line from being read as conversions.
    ImGui::TextWrapped("%s", entry.text.c_str());
    ImGui::PopStyleColor();
  }
  // It follows new lines unless the reader has scrolled away.
  if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
  ImGui::EndChild();
}

void ConsoleOpener::OnUpdate() {
  if (Input::KeyPressed(Key::F1)) config.window->SetActive(!config.window->activeSelf());

  if (Input::pointerPressed()) _heldSince = Time::realNow();
  if (!_heldSince) return;
  // Tested in the frame of the press too, so a press that starts elsewhere never counts, and a
  // finger that slides out has to be lifted and pressed again.
  if (!Input::pointerHeld() || !InGestureArea(Input::pointerPosition())) {
    _heldSince.reset();
  } else if (Time::realNow() - *_heldSince >= kHoldSeconds) {
    // Cleared before opening, so one hold opens the window once: pressed at 10.0, it opens in the
    // first frame at or after 11.5.
    _heldSince.reset();
    config.window->SetActive(true);
  }
}

}  // namespace clamber
