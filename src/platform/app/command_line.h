// The flags of a program, with `--help` and `--version`. A mistake is reported in one line.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "platform/core/math.h"
#include "platform/core/parse.h"

namespace clamber {

/// The exit status for a flag, level or data asset that cannot be used.
inline constexpr int kExitBadInput = 2;

class CommandLine {
 public:
  struct Flag {
    std::string name;   ///< With its dashes.
    std::string value;  ///< What the help calls its value.
    std::string help;
    bool required = false;
  };

  CommandLine(std::string program, std::string description);
  ~CommandLine();

  // Each target has to last until Parse.

  void AddText(const Flag& flag, std::string& target);
  /// As WIDTHxHEIGHT.
  void AddSize(const Flag& flag, Vec2Int& target);

  template <class Number>
  void AddNumber(const Flag& flag, Number& target, Number min, Number max) {
    const char* kind = std::is_integral_v<Number> ? "a whole number" : "a number";
    Add(flag, fmt::format("{} from {} to {}", kind, min, max),
        [&target, min, max](std::string_view text) {
          const auto number = ParseNumber(text, min, max);
          target = number.value_or(target);
          return number.has_value();
        });
  }

  /// The status to exit with, after a mistake or the help, or nothing if the program is to run.
  [[nodiscard]] std::optional<int> Parse(int argc, const char* const* argv);

  /// Runs the body of the program and answers its exit status. What it raises is told in one line.
  [[nodiscard]] int Run(const std::function<void()>& program) const;

  /// Writes `problem` to standard error as one line, and answers `status`.
  [[nodiscard]] int Fail(std::string_view problem, int status) const;

 private:
  struct Parser;

  void Add(const Flag& flag, const std::string& expected,
           const std::function<bool(std::string_view)>& take);

  std::unique_ptr<Parser> _parser;
};

}  // namespace clamber
