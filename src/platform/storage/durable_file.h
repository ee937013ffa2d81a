// Whole-file reads and writes that survive a crash, a power cut or a full disk at any moment: a
// file always holds either its old text or its new one. Failures raise std::system_error.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace clamber {

/// A file that is there but cannot be read: no permission, an I/O error, a folder in its place.
class UnreadableFileError : public std::system_error {
 public:
  using std::system_error::system_error;
};

/// What a replace does with the text that it replaces.
enum class OldText {
  Drop,
  /// Kept as the file's copy, which then holds the last text before the present one.
  KeepAsCopy,
};

/// Empty if there is no such file. Raises UnreadableFileError if it cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

/// Writes a temporary file beside `path` and syncs it, keeps the old file as its copy if asked,
/// renames the temporary over the old file and syncs the folder, so that the rename lasts.
void ReplaceFile(const std::string& path, std::string_view text, OldText old = OldText::Drop);

/// Where ReplaceFile keeps the previous text of `path`.
std::string CopyPath(const std::string& path);

/// Renames the file to a free name ending in ".damaged", which it answers. Whatever has that name
/// already, even a link to nowhere, is never replaced.
std::string SetFileAside(const std::string& path);

}  // namespace clamber
