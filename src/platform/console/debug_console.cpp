/*
 * Holds the switches and actions that the game offers, for the window to show and for Run to call
 * by name. Switches point at the game's own bools and are mirrored in the preferences, so
 * AddVariable can restore an earlier choice. Actions belong to an owner and are dropped from the
 * list, once it is gone, whenever the list is asked for. Install builds the objects that show all
 * this.
 */
#include "platform/console/debug_console.h"

#include <algorithm>

#include <fmt/core.h>

#include "platform/console/console_window.h"
#include "platform/core/parse.h"
#include "platform/core/run.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"

namespace clamber {
namespace {

struct Offer {
  std::vector<ConsoleVariable> variables;
  std::vector<ConsoleAction> actions;
};

// The prefix keeps switches apart from other preferences: "fly" is stored as "console.fly".
std::string PreferenceKey(const std::string& variable) { return "console." + variable; }

int ParseArgument(const ConsoleAction& action, std::string_view text) {
  if (action.argument == ConsoleAction::Argument::None) {
    if (text.empty()) return 0;
    throw ArgumentError(fmt::format("{} takes no argument", action.name));
  }
  if (action.argument == ConsoleAction::Argument::Bool) {
    if (text == "true" || text == "1") return 1;
    if (text == "false" || text == "0") return 0;
    throw ArgumentError(fmt::format("{} takes true or false", action.name));
  }
  if (const auto number = ParseNumber<int>(text)) return *number;
  throw ArgumentError(fmt::format("{} takes a whole number", action.name));
}

template <class Item>
const Item* FindNamed(const std::vector<Item>& items, std::string_view name) {
  const auto found = std::find_if(items.begin(), items.end(),
                                  [name](const Item& item) { return item.name == name; });
  return found != items.end() ? &*found : nullptr;
}

}  // namespace

void ConsoleVariable::Set(bool on) const {
  *value = on;
  Preferences::SetInt(PreferenceKey(name), on ? 1 : 0);
}

void DebugConsole::AddVariable(std::string name, bool& value) {
  // A name offered twice keeps its first bool; the second one is neither restored nor linked.
  if (FindNamed(variables(), name) != nullptr) return;
  // The current value is the fallback, so a switch that was never set in the console keeps its
  // default.
  value = Preferences::GetInt(PreferenceKey(name), value ? 1 : 0) != 0;
  PerRun<Offer>().variables.push_back({std::move(name), &value});
}

const std::vector<ConsoleVariable>& DebugConsole::variables() { return PerRun<Offer>().variables; }

void DebugConsole::AddAction(ConsoleAction action) {
  auto& offered = PerRun<Offer>().actions;
  // A newer action replaces the one of the same name and moves to the end, so names stay unique
  // for FindNamed.
  std::erase_if(offered, [&](const ConsoleAction& old) { return old.name == action.name; });
  offered.push_back(std::move(action));
}

const std::vector<ConsoleAction>& DebugConsole::actions() {
  auto& offered = PerRun<Offer>().actions;
  // This removal can shift elements, so a reference or pointer into the list must not be kept
  // across another call of actions or AddAction.
  std::erase_if(offered, [](const ConsoleAction& action) { return !action.owner; });
  return offered;
}

void DebugConsole::Run(std::string_view name, std::string_view argument) {
  const ConsoleAction* found = FindNamed(actions(), name);
  if (found == nullptr) throw ArgumentError(fmt::format("No console action is named {}", name));
  const ConsoleAction action = *found;  // It may change the list.
  // The argument is parsed before the call, so one that does not fit raises without running
  // anything.
  action.run(ParseArgument(action, argument));
}

void DebugConsole::Install() {
  GameObject& root = CreateObject("DebugConsole");
  KeepAcrossLoads(root);
  GameObject& window = root.AddChild("Window");
  // Made inactive before the component is added, so the console starts closed. The opener goes on
  // the root, which stays active and goes on watching.
  window.SetActive(false);
  window.Add<ConsoleWindow>();
  root.Add<ConsoleOpener>({.window = window});
}

}  // namespace clamber
