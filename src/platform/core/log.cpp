/*
 * Prints each line to standard error, then stores it in a per-run list of bounded length beside a
 * running count of errors.
 */
#include "platform/core/log.h"

#include <cstdio>

#include "platform/core/run.h"

namespace clamber {
namespace {

constexpr std::size_t kLinesKept = 200;

struct LogState {
  std::deque<LogEntry> recent;
  int errorCount = 0;
};

const char* Prefix(LogLevel level) {
  if (level == LogLevel::Error) return "error: ";
  return level == LogLevel::Warning ? "warning: " : "";
}

}  // namespace

void Log::Write(LogLevel level, std::string text) {
  std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
  auto& state = PerRun<LogState>();
  if (level == LogLevel::Error) ++state.errorCount;
  if (state.recent.size() == kLinesKept) state.recent.pop_front();
  state.recent.push_back({level, std::move(text)});
}

int Log::errorCount() { return PerRun<LogState>().errorCount; }

const std::deque<LogEntry>& Log::recent() { return PerRun<LogState>().recent; }

}  // namespace clamber
