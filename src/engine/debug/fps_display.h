// Shows the smoothed frame time in the top left corner.
#pragma once

#include <string>

#include <fmt/core.h>

#include "engine/debug/gui_display.h"
#include "platform/core/time.h"

namespace clamber {

class FPSDisplay final : public GuiComponent {
 public:
  [[nodiscard]] std::string text() const {
    return fmt::format("{:.1f} ms ({:.0f} fps)", _deltaTime * 1000, 1 / _deltaTime);
  }

 private:
  static constexpr float kSmoothing = 0.1F;

  void OnUpdate() override { _deltaTime = Lerp(_deltaTime, Time::realDelta(), kSmoothing); }
  void OnGui() override { GUIDisplay::MakeLabel(text(), 0); }

  float _deltaTime = 0;
};

}  // namespace clamber
