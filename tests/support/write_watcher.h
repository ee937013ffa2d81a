// Sees which files of a folder are replaced, and in which order. The moments between those writes
// are all the moments at which killing the game could leave the saves half done.
#pragma once

#include <string>
#include <vector>

namespace clamber {

class WriteWatcher {
 public:
  explicit WriteWatcher(const std::string& folder);
  WriteWatcher(const WriteWatcher&) = delete;
  WriteWatcher& operator=(const WriteWatcher&) = delete;
  ~WriteWatcher();

  /// The file's name for each write since the last call, once the saves made so far have landed.
  [[nodiscard]] std::vector<std::string> Take() const;

 private:
  int _events;
};

}  // namespace clamber
