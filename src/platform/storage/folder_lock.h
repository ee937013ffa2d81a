// One game at a time in a data folder, and a folder that stays the one that was locked.
//
// The folder itself is locked, which holds whatever lies in it: its file `lock`, which games have
// locked before, may be deleted, a folder, a link, read-only or another user's. That file is
// locked as well where it can be, so that an older game sees the folder in use too. The kernel
// lets go of both with the last descriptor, however the process ends.
//
// A folder that is deleted or renamed while the game runs is no longer the one that was locked:
// the writer asks, before each save, whether the folder of the file and the locked folder around
// it are still the ones that it saw. If not, the new one is locked again, and what it holds is
// only what was saved since.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace clamber {

/// The message is one line, fit for the player, and says what to do.
class FolderLockError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A folder as the file system knows it: a rename keeps it, and a folder made afresh has another.
struct FolderIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;

  bool operator==(const FolderIdentity&) const = default;

  /// Empty if there is no folder at `path`.
  [[nodiscard]] static std::optional<FolderIdentity> Of(const std::string& path);
};

class FolderLock {
 public:
  /// Takes `folder` for this process until it ends, creating it if it is missing. Raises
  /// FolderLockError if another game holds it, or if it can be locked in no way. A folder that
  /// cannot be made at all, with a file in its way, holds nothing to guard.
  static void Take(const std::string& folder);

  struct Replacement {
    std::string folder;
    /// False if it could not be locked again: another game has taken the new folder meanwhile.
    bool isLocked = true;
  };

  /// If the locked folder that `path` lies in is no longer the one that was locked, gone or another
  /// in its place, locks it again as it now is, made afresh if it is gone, and answers it. Empty
  /// for a path in no locked folder.
  [[nodiscard]] static std::optional<Replacement> Renew(const std::string& path);
};

/// The folders that one writer has saved files in, for it to find any that is replaced meanwhile.
/// For one thread at a time.
class FolderWatch {
 public:
  /// The folder of `path`, if it is gone or another is in its place since a file was saved in it,
  /// or else the locked folder around it, renewed. Each replacement is answered once.
  [[nodiscard]] std::optional<FolderLock::Replacement> FindReplaced(const std::string& path);

  /// Remembers the folder of `path` as it is, once a file has been saved there.
  void Saw(const std::string& path);

 private:
  std::map<std::string, FolderIdentity, std::less<>> _seen;
};

}  // namespace clamber
