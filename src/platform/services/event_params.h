// The named, typed values that go with an analytics event, in the order they were given:
// `{{"level_id", 3}, {"obstacle", "Saw"}}`.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace clamber {

struct EventParam {
  EventParam(std::string key, int number) : name(std::move(key)), value(number) {}
  EventParam(std::string key, double number) : name(std::move(key)), value(number) {}
  EventParam(std::string key, std::string_view text)
      : name(std::move(key)), value(std::string(text)) {}

  bool operator==(const EventParam&) const = default;

  std::string name;
  std::variant<int, double, std::string> value;
};

using EventParams = std::vector<EventParam>;

}  // namespace clamber
