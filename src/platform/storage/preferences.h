// Small flags and counters by name, kept in one save file of the persistent data folder. Each is
// read from the disk once a run and written as soon as it changes.
#pragma once

#include <string_view>

namespace clamber {

class Preferences {
 public:
  static int GetInt(std::string_view key, int fallback = 0);
  static void SetInt(std::string_view key, int value);
};

}  // namespace clamber
