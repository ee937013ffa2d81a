// The debug console as it is seen, and what opens it. Private to the platform.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "platform/console/gui.h"

namespace clamber {

struct ConsoleAction;

/// Open while its object is active.
class ConsoleWindow final : public GuiComponent {
 private:
  void OnGui() override;
  void ShowTitle();
  void ShowAction(const ConsoleAction& action);
  void ShowLog();

  std::map<std::string, int> _arguments;  ///< As last typed, by action.
};

/// Watches for the key and the gesture.
class ConsoleOpener final : public Component {
 public:
  static constexpr float kHoldSeconds = 1.5F;

  struct Config {
    Ref<GameObject> window;
  } config;

 private:
  void OnUpdate() override;

  std::optional<double> _heldSince;
};

}  // namespace clamber
