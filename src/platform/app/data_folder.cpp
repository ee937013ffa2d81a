#include "platform/app/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/core/log.h"
#include "platform/storage/durable_file.h"

namespace clamber {
namespace {

std::filesystem::path UserDataFolder() {
  // The XDG rules say to ignore a relative path.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && *dataHome == '/') return dataHome;
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return std::filesystem::path(home) / ".local" / "share";
  throw DataFolderError("Neither XDG_DATA_HOME nor HOME is set; choose a folder with --data-dir");
}

/// Keeps the folder for this process until it ends, however it ends: the kernel lets go of the
/// lock with the last open descriptor of the file. The file's being there means nothing.
void Lock(const std::string& folder) {
  static std::set<std::string> locked;
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  std::string canonical = std::filesystem::weakly_canonical(folder, ignored).string();
  if (canonical.empty()) canonical = folder;
  if (locked.contains(canonical)) return;
  const int file = ::open((folder + "/lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW,
                          S_IRUSR | S_IWUSR);
  // A folder that takes no files is warned of below, and nothing is saved in it anyway.
  if (file < 0) return;
  if (::flock(file, LOCK_EX | LOCK_NB) == 0) {
    locked.insert(canonical);
    return;  // Open for good.
  }
  const int error = errno;
  ::close(file);
  if (error == EWOULDBLOCK) {
    throw DataFolderError(folder + " is in use by another game. Quit that one first.");
  }
}

}  // namespace

std::string PrepareDataFolder(const std::string& chosen, const char* name) {
  std::string folder = chosen.empty() ? (UserDataFolder() / name).string() : chosen;
  Lock(folder);
  try {
    const std::string probe = folder + "/.probe";
    ReplaceFile(probe, "probe");
    std::filesystem::remove(probe);
  } catch (const std::system_error& error) {
    Log::Warning("{} cannot be written to ({}). Progress will not be saved.", folder,
                 error.code().message());
  }
  return folder;
}

}  // namespace clamber
