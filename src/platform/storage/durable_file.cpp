#include "platform/storage/durable_file.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace clamber {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;
constexpr std::size_t kReadChunk = 4096;

[[noreturn]] void Fail(const char* step) {
  throw std::system_error(errno, std::generic_category(), step);
}

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags)
      : _number(::open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (isOpen()) ::close(_number);
  }

  [[nodiscard]] bool isOpen() const { return _number >= 0; }
  [[nodiscard]] int number() const { return _number; }

  /// Some file systems report a failed write only here.
  void Close() {
    if (::close(std::exchange(_number, -1)) != 0) Fail("close");
  }

 private:
  int _number;
};

void WriteAndSync(const std::string& path, std::string_view text) {
  Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.isOpen()) Fail("create");
  while (!text.empty()) {
    const ssize_t written = ::write(file.number(), text.data(), text.size());
    if (written < 0 && errno != EINTR) Fail("write");
    if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
  }
  if (::fsync(file.number()) != 0) Fail("sync");
  file.Close();
}

/// A hard link keeps the old file where it is until the new one takes its place. Where the file
/// system has none, a rename will do: the loader takes the copy while the file is missing. Without
/// an old file, the copy stays as it is, the last good text.
void KeepAsCopy(const std::string& path) {
  const std::string copy = CopyPath(path);
  int linked = ::link(path.c_str(), copy.c_str());
  if (linked != 0 && errno == EEXIST) {
    if (::unlink(copy.c_str()) != 0) Fail("remove the old copy");
    linked = ::link(path.c_str(), copy.c_str());
  }
  if (linked == 0 || errno == ENOENT) return;
  if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) Fail("keep a copy");
  if (::rename(path.c_str(), copy.c_str()) != 0) Fail("keep a copy");
}

/// Until the folder is synced, a power cut may undo the rename and bring back the old file.
void SyncFolder(const std::string& path) {
  const Descriptor folder(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
  if (!folder.isOpen()) Fail("open the folder");
  // Some file systems cannot sync a folder, and need not.
  if (::fsync(folder.number()) != 0 && errno != EINVAL) Fail("sync the folder");
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
  const Descriptor file(path, O_RDONLY);
  if (!file.isOpen()) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    throw UnreadableFileError(errno, std::generic_category(), "open");
  }
  std::string text;
  std::array<char, kReadChunk> chunk{};
  while (const ssize_t count = ::read(file.number(), chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) {
      throw UnreadableFileError(errno, std::generic_category(), "read");
    }
    if (count > 0) text.append(chunk.data(), static_cast<std::size_t>(count));
  }
  return text;
}

void ReplaceFile(const std::string& path, std::string_view text, OldText old) {
  fs::create_directories(fs::absolute(path).parent_path());
  const std::string temporary = path + ".tmp";
  try {
    WriteAndSync(temporary, text);
    if (old == OldText::KeepAsCopy) KeepAsCopy(path);
    if (::rename(temporary.c_str(), path.c_str()) != 0) Fail("rename");
  } catch (const std::system_error&) {
    ::unlink(temporary.c_str());
    throw;
  }
  SyncFolder(path);
}

std::string CopyPath(const std::string& path) { return path + ".bak"; }

// A plain rename would replace whatever took the free name since it was looked at.
std::string SetFileAside(const std::string& path) {
  for (int copy = 1;; ++copy) {
    const std::string aside =
        copy == 1 ? path + ".damaged" : path + "." + std::to_string(copy) + ".damaged";
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      return aside;
    }
    if (errno == EEXIST) continue;
    if (errno != EINVAL) Fail("set aside");
    // A file system that cannot refuse to replace.
    if (fs::exists(fs::symlink_status(aside))) continue;
    fs::rename(path, aside);
    return aside;
  }
}

}  // namespace clamber
