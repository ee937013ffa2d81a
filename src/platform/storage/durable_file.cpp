#include "platform/storage/durable_file.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

namespace clamber {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;
constexpr std::size_t kReadChunk = 4096;
/// Far more names than anything could have taken before one is free.
constexpr int kMostTemporaryNames = 100;
constexpr std::size_t kTemporaryDigits = 8;
constexpr std::string_view kTemporaryEnd = ".tmp";

[[noreturn]] void Fail(const char* step) {
  throw std::system_error(errno, std::generic_category(), step);
}

[[noreturn]] void FailToRead() { throw UnreadableFileError(errno, std::strerror(errno)); }

/// What the player can mend: a file that a game run as another user left behind.
[[noreturn]] void FailToOpen(const std::string& path) {
  const int error = errno;
  struct stat status {};
  if (error == EACCES && ::stat(path.c_str(), &status) == 0 && status.st_uid != ::geteuid()) {
    throw UnreadableFileError(error,
                              fmt::format("{}: it belongs to another user", std::strerror(error)));
  }
  errno = error;
  FailToRead();
}

class Descriptor {
 public:
  Descriptor(const std::string& path, int flags)
      : _number(::open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {}
  explicit Descriptor(int number) : _number(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (isOpen()) ::close(_number);
  }

  [[nodiscard]] bool isOpen() const { return _number >= 0; }
  [[nodiscard]] int number() const { return _number; }

  /// Hands the descriptor over, for the caller to close.
  int Release() { return std::exchange(_number, -1); }

  /// Some file systems report a failed write only here.
  void Close() {
    if (::close(std::exchange(_number, -1)) != 0) Fail("close");
  }

 private:
  int _number;
};

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "something other than a file";
}

void RefuseAllButFiles(const std::string& path, const struct stat& status) {
  if (S_ISREG(status.st_mode)) return;
  struct stat link {};
  const bool isLink = ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode);
  throw UnreadableFileError(
      S_ISDIR(status.st_mode) ? EISDIR : EINVAL,
      std::string(isLink ? "a link to " : "") + KindOf(status.st_mode) + " is in its place");
}

/// Opens what lies at `path`, or where a link there points, to read it: -1 if nothing is there.
/// Raises UnreadableFileError for anything but a regular file that may be read. Opening a pipe
/// would wait for a writer, and opening a device may do anything at all, so neither is opened.
int OpenToRead(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT || errno == ENOTDIR) return -1;
    FailToRead();
  }
  RefuseAllButFiles(path, status);
  const int number = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (number < 0 && errno != ENOENT && errno != ENOTDIR) FailToOpen(path);
  return number;
}

/// Why what lies at `path`, or where a link there points, cannot be read. Empty if it can, or if
/// nothing is there.
std::optional<std::string> WhyUnreadable(const std::string& path) {
  try {
    const Descriptor file(OpenToRead(path));
  } catch (const UnreadableFileError& error) {
    return error.what();
  }
  return std::nullopt;
}

/// A name that no earlier run is likely to have left, and that no two saves share.
std::string TemporaryName(const std::string& path) {
  static std::atomic<std::uint32_t> next = std::random_device()();
  return fmt::format("{}.{:08x}{}", path, next++, kTemporaryEnd);
}

/// Never through a link, and never over anything: whatever an earlier run left there may be
/// anything at all, and stays. Answers the name that it took.
std::string WriteTemporary(const std::string& path, std::string_view text) {
  std::string temporary;
  int number = -1;
  for (int tries = 1; number < 0; ++tries) {
    temporary = TemporaryName(path);
    number =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, kOwnerOnly);
    if (number < 0 && (errno != EEXIST || tries == kMostTemporaryNames)) Fail("create");
  }
  Descriptor file(number);
  try {
    while (!text.empty()) {
      const ssize_t written = ::write(file.number(), text.data(), text.size());
      if (written < 0 && errno != EINTR) Fail("write");
      if (written > 0) text.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(file.number()) != 0) Fail("sync");
    file.Close();
  } catch (const std::system_error&) {
    ::unlink(temporary.c_str());
    throw;
  }
  return temporary;
}

/// A hard link keeps the old file where it is until the new one takes its place. Where the file
/// system has none, a rename will do: the loader takes the copy while the file is missing. Without
/// an old file of its own, the copy stays as it is, the last good text: a link would become the
/// copy itself, and point wherever it points. A copy that cannot be read stays too, since it may
/// hold what nothing else does. Answers why the copy was left.
std::optional<std::string> KeepAsCopy(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return std::nullopt;
    Fail("look at the old file");
  }
  if (!S_ISREG(status.st_mode)) return std::nullopt;
  const std::string copy = CopyPath(path);
  if (std::optional<std::string> why = WhyUnreadable(copy)) return why;
  int linked = ::link(path.c_str(), copy.c_str());
  if (linked != 0 && errno == EEXIST) {
    // A file that can be read, or a link.
    if (::unlink(copy.c_str()) != 0 && errno != ENOENT) Fail("remove the old copy");
    linked = ::link(path.c_str(), copy.c_str());
  }
  if (linked == 0 || errno == ENOENT) return std::nullopt;
  if (errno != EPERM && errno != EOPNOTSUPP && errno != EMLINK) Fail("keep a copy");
  if (::rename(path.c_str(), copy.c_str()) != 0) Fail("keep a copy");
  return std::nullopt;
}

/// Until the folder is synced, a power cut may undo the rename and bring back the old file.
void SyncFolder(const std::string& path) {
  const Descriptor folder(fs::absolute(path).parent_path(), O_RDONLY | O_DIRECTORY);
  if (!folder.isOpen()) Fail("open the folder");
  // Some file systems cannot sync a folder, and need not.
  if (::fsync(folder.number()) != 0 && errno != EINVAL) Fail("sync the folder");
}

/// The first file set aside from a path is number 1.
std::string AsideName(const std::string& path, std::uint64_t number) {
  return number == 1 ? path + ".damaged" : path + "." + std::to_string(number) + ".damaged";
}

/// The numbers of the files that are set aside from `path`, in no order.
std::vector<std::uint64_t> NumbersAside(const std::string& path) {
  const fs::path whole = fs::absolute(path);
  const std::string start = whole.filename().string() + ".";
  constexpr std::string_view kEnd = "damaged";
  std::vector<std::uint64_t> numbers;
  std::error_code unlisted;
  for (const auto& entry : fs::directory_iterator(whole.parent_path(), unlisted)) {
    const std::string name = entry.path().filename().string();
    if (name.size() < start.size() + kEnd.size()) continue;
    if (!name.starts_with(start) || !name.ends_with(kEnd)) continue;
    std::string_view middle(name);
    middle.remove_prefix(start.size());
    middle.remove_suffix(kEnd.size());
    if (middle.empty()) {
      numbers.push_back(1);
      continue;
    }
    if (!middle.ends_with('.') || middle.front() == '0') continue;
    middle.remove_suffix(1);
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(middle.data(), middle.data() + middle.size(), number);
    if (error == std::errc() && end == middle.data() + middle.size() && number > 1) {
      numbers.push_back(number);
    }
  }
  return numbers;
}

/// Keeps the newest, those with the highest numbers. A folder with such a name is not ours to
/// remove.
void ForgetOldestAside(const std::string& path, std::vector<std::uint64_t> numbers) {
  if (numbers.size() <= kKeptAside) return;
  std::ranges::sort(numbers);
  numbers.resize(numbers.size() - kKeptAside);
  for (const std::uint64_t number : numbers) ::unlink(AsideName(path, number).c_str());
}

}  // namespace

std::optional<std::string> ReadWholeFile(const std::string& path, std::size_t mostBytes) {
  const Descriptor file(OpenToRead(path));
  if (!file.isOpen()) return std::nullopt;
  // It may have been swapped for something else in the meantime.
  struct stat status {};
  if (::fstat(file.number(), &status) != 0) FailToRead();
  RefuseAllButFiles(path, status);
  const auto tooLarge = [mostBytes] {
    return OversizedFileError("it holds more than " + std::to_string(mostBytes) + " bytes");
  };
  if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) throw tooLarge();

  std::string text;
  text.reserve(static_cast<std::size_t>(status.st_size));
  std::array<char, kReadChunk> chunk{};
  while (const ssize_t count = ::read(file.number(), chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) FailToRead();
    if (count <= 0) continue;
    // It may be growing as it is read.
    if (static_cast<std::size_t>(count) > mostBytes - text.size()) throw tooLarge();
    text.append(chunk.data(), static_cast<std::size_t>(count));
  }
  return text;
}

std::optional<std::string> ReplaceFile(const std::string& path, std::string_view text,
                                       OldText old) {
  fs::create_directories(fs::absolute(path).parent_path());
  const std::string temporary = WriteTemporary(path, text);
  std::optional<std::string> copyLeft;
  try {
    if (old == OldText::KeepAsCopy) copyLeft = KeepAsCopy(path);
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
      if (errno == EISDIR || errno == ENOTEMPTY) throw InTheWayError(errno, path);
      Fail("rename");
    }
  } catch (const std::system_error&) {
    ::unlink(temporary.c_str());
    throw;
  }
  SyncFolder(path);
  return copyLeft;
}

int OpenToAppend(const std::string& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0) {
    if (S_ISLNK(status.st_mode)) {
      struct stat target {};
      const bool isThere = ::stat(path.c_str(), &target) == 0;
      const char* kind = !isThere                  ? "nowhere"
                         : S_ISREG(target.st_mode) ? "a file"
                                                   : KindOf(target.st_mode);
      throw UnreadableFileError(ELOOP, std::string("a link to ") + kind + " is in its place");
    }
    RefuseAllButFiles(path, status);
  } else if (errno != ENOENT) {
    Fail("look at the file");
  }
  Descriptor file(path, O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY);
  if (!file.isOpen()) Fail("open");
  // It may have been swapped for something else in the meantime.
  if (::fstat(file.number(), &status) != 0) Fail("look at the file");
  RefuseAllButFiles(path, status);
  return file.Release();
}

std::string CopyPath(const std::string& path) { return path + ".bak"; }

bool IsTemporaryName(std::string_view name) {
  if (!name.ends_with(kTemporaryEnd)) return false;
  name.remove_suffix(kTemporaryEnd.size());
  // The name that earlier versions gave the temporary file of a save.
  if (name.ends_with(".json")) return true;
  if (name.size() <= kTemporaryDigits + 1) return false;
  const std::string_view digits = name.substr(name.size() - kTemporaryDigits);
  return name[name.size() - kTemporaryDigits - 1] == '.' &&
         std::ranges::all_of(digits, [](char digit) {
           return (digit >= '0' && digit <= '9') || (digit >= 'a' && digit <= 'f');
         });
}

void ClearLeftoverTemporaries(const std::string& folder) {
  std::error_code unlisted;
  for (const auto& entry : fs::directory_iterator(folder, unlisted)) {
    const std::string path = entry.path().string();
    if (!IsTemporaryName(entry.path().filename().string())) continue;
    struct stat status {};
    if (::lstat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
    if (!WhyUnreadable(path)) ::unlink(path.c_str());
  }
}

// A plain rename would replace whatever took the free name since it was looked at.
std::string SetFileAside(const std::string& path) {
  std::vector<std::uint64_t> numbers = NumbersAside(path);
  std::uint64_t number = numbers.empty() ? 1 : std::ranges::max(numbers) + 1;
  for (;; ++number) {
    const std::string aside = AsideName(path, number);
    const int renamed =
        ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE);
    if (renamed != 0 && errno == EEXIST) continue;
    if (renamed != 0 && errno != EINVAL) Fail("set aside");
    if (renamed != 0) {
      // A file system that cannot refuse to replace.
      if (fs::exists(fs::symlink_status(aside))) continue;
      fs::rename(path, aside);
    }
    numbers.push_back(number);
    ForgetOldestAside(path, std::move(numbers));
    return aside;
  }
}

}  // namespace clamber
