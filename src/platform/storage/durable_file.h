// Whole-file reads and writes that survive a crash, a power cut or a full disk at any moment: a
// file always holds either its old text or its new one. Failures raise std::system_error, but for
// a file too large to read.
//
// Only regular files are read, and nothing is ever written through a link: a replace puts a file of
// its own in place of a link, and leaves what the link pointed to as it was. What cannot be read is
// never removed or replaced, a file's copy included.
#pragma once

#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace clamber {

/// A file that is there but cannot be read: no permission, an I/O error, or something other than a
/// file in its place (a folder, a pipe, a device, a socket, or a link to one of these).
class UnreadableFileError : public std::system_error {
 public:
  /// `why` says what stands in the file's place, or else what the system said.
  UnreadableFileError(int error, std::string why)
      : std::system_error(error, std::generic_category()), _why(std::move(why)) {}

  [[nodiscard]] const char* what() const noexcept override { return _why.c_str(); }

 private:
  std::string _why;
};

/// A file larger than its reader takes. Nothing of it has been kept.
class OversizedFileError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Something that is not a file, such as a folder, stands where a replace has to put its file.
class InTheWayError : public std::system_error {
 public:
  InTheWayError(int error, std::string path)
      : std::system_error(error, std::generic_category(), "in the way"), _path(std::move(path)) {}

  [[nodiscard]] const std::string& path() const { return _path; }

 private:
  std::string _path;
};

/// What a replace does with the text that it replaces.
enum class OldText {
  Drop,
  /// Kept as the file's copy, which then holds the last text before the present one. Ask for this
  /// only for text that is known good: the caller read it whole, or wrote it. Whatever is not a
  /// regular file of its own, such as a link, never becomes the copy: the copy then stays as it
  /// was. So does a copy that cannot be read, or a folder in its place: the file is replaced all
  /// the same.
  KeepAsCopy,
};

/// Empty if there is no such file, or only a link to nowhere. Raises UnreadableFileError if it
/// cannot be read, and OversizedFileError if it holds more than `mostBytes`. Anything but a regular
/// file is refused before it is opened, and nothing waits for a writer.
std::optional<std::string> ReadWholeFile(
    const std::string& path, std::size_t mostBytes = std::numeric_limits<std::size_t>::max());

/// Writes a new temporary file beside `path` under a name that nothing else has, and syncs it,
/// keeps the old file as its copy if asked, renames the temporary over the old file and syncs the
/// folder, so that the rename lasts. Whatever lies in the folder, nothing but the file itself can
/// stand in the way: a folder there raises InTheWayError. Answers why the copy was left as it was,
/// when it could not be renewed.
std::optional<std::string> ReplaceFile(const std::string& path, std::string_view text,
                                       OldText old = OldText::Drop);

/// Opens `path` to append to it, creating it if it is missing, and answers the descriptor, which
/// the caller closes. Only a regular file of its own is opened, never through a link, and nothing
/// waits for a reader: anything else in its place raises UnreadableFileError, saying what it is.
[[nodiscard]] int OpenToAppend(const std::string& path);

/// Where ReplaceFile keeps the previous text of `path`.
std::string CopyPath(const std::string& path);

/// Whether a file of that name is a temporary file of ReplaceFile's, of this version or an earlier.
bool IsTemporaryName(std::string_view name);

/// Removes the temporary files that a replace killed half way left in `folder`. Folders, links and
/// what cannot be read stay.
void ClearLeftoverTemporaries(const std::string& folder);

/// How many of the files set aside from one path are kept: the newest.
constexpr int kKeptAside = 3;

/// Renames the file to a new name ending in ".damaged", which it answers, numbered after those
/// set aside before. Whatever has that name already, even a link to nowhere, is never replaced.
/// Of the files set aside from `path`, only the kKeptAside newest are kept.
std::string SetFileAside(const std::string& path);

}  // namespace clamber
