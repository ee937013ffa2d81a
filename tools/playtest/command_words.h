// One line of the protocol, read word by word. Whatever is missing, malformed or left over raises a
// DriverError that says what was expected.
#pragma once

#include <initializer_list>
#include <string_view>

#include <fmt/core.h>

#include "platform/core/parse.h"

namespace clamber::playtest {

class CommandWords {
 public:
  explicit CommandWords(std::string_view line);

  [[nodiscard]] bool empty() const { return _rest.empty(); }

  std::string_view Word(std::string_view expected);
  std::string_view OneOf(std::initializer_list<std::string_view> choices);
  /// Takes the next word only if it is that one.
  bool Take(std::string_view word);
  /// All that is left, spaces included.
  std::string_view Rest(std::string_view expected);
  void End() const;

  template <class T>
  T Number(std::string_view expected, T min, T max) {
    const std::string_view word = Word(expected);
    const auto number = ParseNumber(word.substr(word.starts_with('+') ? 1 : 0), min, max);
    if (!number) Refuse(fmt::format("{} from {} to {}", expected, min, max), word);
    return *number;
  }

 private:
  [[nodiscard]] std::string_view Peek() const;
  [[noreturn]] static void Refuse(std::string_view expected, std::string_view found);

  std::string_view _rest;  ///< With no space at either end.
};

}  // namespace clamber::playtest
