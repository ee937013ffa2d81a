/*
 * Holds exclusive flock locks on data folders through one registry for the whole process, and
 * notices when a folder has been swapped for another. Take locks a folder and registers it with
 * its identity, its device and inode numbers. Renew compares that identity with what now lies at
 * the path and, if they differ, locks the new folder and gives up the old descriptors. FolderWatch
 * asks Renew first, then checks its own record of folders, which Saw fills after a save. The
 * registry's mutex guards Take and Renew, while a FolderWatch has no lock of its own.
 */
#include "platform/storage/folder_lock.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace clamber {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kOwnerOnly = 0600;

std::string FolderOf(const std::string& path) { return fs::path(path).parent_path().string(); }

// The character after the prefix has to be a slash, or a sibling would match: for the folder
// "/a/data", "/a/database/x" has 'b' at index 7 and is refused, while "/a/data/x" is accepted.
bool IsWithin(const std::string& path, const std::string& folder) {
  return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

// Resetting to -1 makes a second call harmless, so Release may follow a Close of the same
// descriptor.
void Close(int& descriptor) {
  if (descriptor >= 0) ::close(descriptor);
  descriptor = -1;
}

/// The descriptors that hold a folder's locks, either of which may be missing.
struct Locks {
  int folder = -1;
  int file = -1;
  bool isInUse = false;
  std::string problem;  ///< Why the folder itself could not be locked.

  // One of the two locks is enough to hold the folder.
  [[nodiscard]] bool isHeld() const { return folder >= 0 || file >= 0; }

  void Release() {
    Close(folder);
    Close(file);
  }
};

/// Another game may hold either. The lock file is never opened through a link, nor if anything
/// but a regular file is in its place, and never waits.
Locks LockFolder(const std::string& folder) {
  Locks locks;
  locks.folder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (locks.folder < 0) {
    locks.problem = std::strerror(errno);
  } else if (::flock(locks.folder, LOCK_EX | LOCK_NB) != 0) {
    // errno is read before Close, which may change it. Only EWOULDBLOCK means that another holder
    // exists; after any other failure the lock file is still tried.
    locks.isInUse = errno == EWOULDBLOCK;
    locks.problem = std::strerror(errno);
    Close(locks.folder);
    if (locks.isInUse) return locks;
  }

  const std::string path = folder + "/lock";
  struct stat status {};
  if (::lstat(path.c_str(), &status) == 0 ? !S_ISREG(status.st_mode) : errno != ENOENT) {
    return locks;
  }
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  locks.file = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, kOwnerOnly);
  // A lock needs no right to write.
  if (locks.file < 0 && errno == EACCES) locks.file = ::open(path.c_str(), O_RDONLY | kFlags);
  if (locks.file < 0) return locks;
  // The path may have changed since lstat, so what was really opened is checked again.
  if (::fstat(locks.file, &status) != 0 || !S_ISREG(status.st_mode)) {
    Close(locks.file);
  } else if (::flock(locks.file, LOCK_EX | LOCK_NB) != 0) {
    locks.isInUse = errno == EWOULDBLOCK;
    Close(locks.file);
    // A folder lock won above is given back too, so that a refused attempt holds nothing.
    if (locks.isInUse) locks.Release();
  }
  return locks;
}

struct Held {
  std::string folder;  ///< As it was given, which the paths of its files start with.
  std::string canonical;
  FolderIdentity identity;
  Locks locks;
};

/// For the whole process, since a lock is: a test may start many games in one.
struct Registry {
  std::mutex mutex;
  std::vector<Held> held;
};

Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

std::optional<FolderIdentity> FolderIdentity::Of(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return std::nullopt;
  return FolderIdentity{status.st_dev, status.st_ino};
}

void FolderLock::Take(const std::string& chosen) {
  // IsWithin expects the slash after the folder, so "data/" becomes "data". A lone "/" stays.
  std::string folder = chosen;
  while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
  std::error_code ignored;
  fs::create_directories(folder, ignored);
  std::string canonical = fs::weakly_canonical(folder, ignored).string();
  if (canonical.empty()) canonical = folder;

  Registry& registry = TheRegistry();
  const std::scoped_lock lock(registry.mutex);
  // A flock belongs to its open descriptor, so locking the same folder twice would clash with this
  // process's own lock. Canonical paths let two spellings of one folder match.
  for (const Held& each : registry.held) {
    if (each.canonical == canonical) return;
  }
  const std::optional<FolderIdentity> identity = FolderIdentity::Of(folder);
  if (!identity) return;
  Locks locks = LockFolder(folder);
  if (locks.isInUse)
    throw FolderLockError(folder + " is in use by another game. Quit that one first.");
  if (!locks.isHeld()) {
    throw FolderLockError(fmt::format(
        "{} cannot be locked for this game ({}). Make it readable and writable to you, or choose "
        "another folder with --data-dir.",
        folder, locks.problem));
  }
  // Locks has no destructor, so the copied descriptors stay open, and the locks held, until Renew
  // releases them or the process ends.
  registry.held.push_back({std::move(folder), std::move(canonical), *identity, locks});
}

std::optional<FolderLock::Replacement> FolderLock::Renew(const std::string& path) {
  Registry& registry = TheRegistry();
  const std::scoped_lock lock(registry.mutex);
  for (Held& each : registry.held) {
    if (!IsWithin(path, each.folder)) continue;
    // A folder that is gone gives an empty optional, which equals no identity and so counts as
    // replaced.
    if (FolderIdentity::Of(each.folder) == each.identity) return std::nullopt;
    std::error_code ignored;
    fs::create_directories(each.folder, ignored);
    const Locks locks = LockFolder(each.folder);
    each.locks.Release();
    each.locks = locks;
    // If the folder still cannot be found, the blank identity makes the next call try again.
    each.identity = FolderIdentity::Of(each.folder).value_or(FolderIdentity{});
    return Replacement{.folder = each.folder, .isLocked = locks.isHeld()};
  }
  return std::nullopt;
}

std::optional<FolderLock::Replacement> FolderWatch::FindReplaced(const std::string& path) {
  std::optional<FolderLock::Replacement> found = FolderLock::Renew(path);
  if (found) {
    // Whatever was seen in it belongs to the old one.
    std::erase_if(_seen,
                  [&found](const auto& seen) { return IsWithin(seen.first, found->folder); });
    return found;
  }
  const std::string folder = FolderOf(path);
  const auto known = _seen.find(folder);
  // A folder that Saw never recorded has nothing to be compared with, so it is not reported.
  if (known == _seen.end() || FolderIdentity::Of(folder) == known->second) return std::nullopt;
  _seen.erase(known);
  return FolderLock::Replacement{.folder = folder};
}

void FolderWatch::Saw(const std::string& path) {
  std::string folder = FolderOf(path);
  // If the folder has vanished, an earlier entry stays, and the next FindReplaced can still report
  // the loss.
  if (const std::optional<FolderIdentity> identity = FolderIdentity::Of(folder)) {
    _seen.insert_or_assign(std::move(folder), *identity);
  }
}

}  // namespace clamber
