#pragma once

#include <string>
#include <vector>

#include "platform/core/log.h"

namespace clamber {

/// The latest lines of this run's log, oldest first.
inline std::vector<std::string> LoggedLines() {
  std::vector<std::string> lines;
  for (const LogEntry& entry : Log::recent()) lines.push_back(entry.text);
  return lines;
}

}  // namespace clamber
