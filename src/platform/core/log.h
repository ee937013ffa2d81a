// The diagnostic log. Lines go to standard error; errors are counted, so that a test or the
// playtest driver can tell that a run was clean.
#pragma once

#include <deque>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace clamber {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  template <class... Args>
  static void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
  }

  /// Something outside the game went wrong, and the game has dealt with it.
  template <class... Args>
  static void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
  }

  /// A fault, or something that was lost.
  template <class... Args>
  static void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
  }

  static void Write(LogLevel level, std::string text);

  static int errorCount();

  /// The latest lines of this run, oldest first.
  static const std::deque<LogEntry>& recent();
};

}  // namespace clamber
