// The in-game debug console: switches, actions and the log. F1 opens it, and so does holding a
// finger on the top centre of the screen. The game lists here what it offers.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"

namespace clamber {

struct ConsoleVariable {
  std::string name;
  bool* value = nullptr;

  /// Changes the value, for later runs too.
  void Set(bool on) const;
};

struct ConsoleAction {
  enum class Argument { None, Bool, Int };

  std::string name;
  Argument argument = Argument::None;
  Ref<const Object> owner;
  std::function<void(int argument)> run;  ///< A Bool arrives as 0 or 1.
};

class DebugConsole {
 public:
  /// `value` has to last the run. It takes what it was last set to in the console, if it ever was:
  /// some switches are only read at start-up.
  static void AddVariable(std::string name, bool& value);
  static const std::vector<ConsoleVariable>& variables();

  /// Offers the action for as long as its owner exists.
  static void AddAction(ConsoleAction action);
  static const std::vector<ConsoleAction>& actions();

  /// Runs an action as typed: its name, and `true`, `false` or a whole number if it takes one.
  /// Raises ArgumentError if they do not fit, and passes on whatever the action raises.
  static void Run(std::string_view name, std::string_view argument = {});

  /// Starts watching for the key and the gesture, for the rest of the run.
  static void Install();
};

}  // namespace clamber
