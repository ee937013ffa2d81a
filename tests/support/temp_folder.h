#pragma once

#include <string>

namespace clamber {

/// A new, empty folder that is removed with all it holds.
class TempFolder {
 public:
  /// In `parent`, or else in TMPDIR.
  explicit TempFolder(const std::string& parent = {});
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  [[nodiscard]] const std::string& path() const { return _path; }

  // Both wait until the game's saves and analytics so far have landed, or are stuck, so that what
  // the test does comes after them.

  /// Writes a file below the folder, making any folders on the way, and answers its full path.
  std::string Write(const std::string& name, const std::string& text) const;
  [[nodiscard]] std::string Read(const std::string& name) const;

 private:
  std::string _path;
};

}  // namespace clamber
