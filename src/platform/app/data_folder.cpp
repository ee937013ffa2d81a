#include "platform/app/data_folder.h"

#include <climits>
#include <cstdlib>
#include <filesystem>

#include "platform/core/log.h"
#include "platform/storage/durable_file.h"
#include "platform/storage/folder_lock.h"

namespace clamber {
namespace {

namespace fs = std::filesystem;

/// Room for the longest name that the game gives a file below its folder, with its copy's or a
/// set-aside file's ending and a temporary file's, and then some.
constexpr std::size_t kRoomForNames = 128;

fs::path UserDataFolder() {
  // The XDG rules say to ignore a relative path.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  const bool isRelative = dataHome != nullptr && *dataHome != '\0' && *dataHome != '/';
  if (dataHome != nullptr && *dataHome == '/') return dataHome;
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return fs::path(home) / ".local" / "share";
  if (isRelative) {
    throw DataFolderError(
        "XDG_DATA_HOME is not an absolute path and HOME is not set; choose a folder with "
        "--data-dir");
  }
  throw DataFolderError("Neither XDG_DATA_HOME nor HOME is set; choose a folder with --data-dir");
}

/// Beyond these limits every file would fail, and for no reason that the player could see.
void CheckLength(const std::string& folder) {
  const auto tooLong = [&folder](std::string_view what) {
    constexpr std::size_t kShown = 40;
    const std::string shown = folder.size() > kShown ? folder.substr(0, kShown) + "…" : folder;
    return DataFolderError(fmt::format(
        "The data folder {} has {}; choose a shorter one with --data-dir", shown, what));
  };
  if (folder.size() + kRoomForNames >= PATH_MAX) {
    throw tooLong(fmt::format("too long a path ({} bytes, for at most {})", folder.size(),
                              PATH_MAX - 1 - kRoomForNames));
  }
  for (const fs::path& part : fs::path(folder)) {
    if (part.native().size() > NAME_MAX) {
      throw tooLong(fmt::format("a name longer than {} bytes in its path", NAME_MAX));
    }
  }
}

/// The problem, if nothing can be written in `folder`.
std::optional<std::string> ProbeWriting(const std::string& folder) {
  try {
    const std::string probe = folder + "/.probe";
    ReplaceFile(probe, "probe");
    fs::remove(probe);
  } catch (const std::system_error& error) {
    return error.code().message();
  }
  return std::nullopt;
}

}  // namespace

std::string PrepareDataFolder(const std::string& chosen, const char* name) {
  std::string folder = chosen.empty() ? (UserDataFolder() / name).string() : chosen;
  CheckLength(folder);
  try {
    FolderLock::Take(folder);
  } catch (const FolderLockError& error) {
    throw DataFolderError(error.what());
  }
  // The records are in the data folder, and the preferences and the analytics beside it.
  const std::optional<std::string> own = ProbeWriting(folder);
  const std::optional<std::string> data = ProbeWriting(folder + "/data");
  if (own && data) {
    Log::Warning("{} cannot be written to ({}). Progress will not be saved.", folder, *own);
  } else if (data) {
    Log::Warning("{}/data cannot be written to ({}). Progress will not be saved.", folder, *data);
  } else if (own) {
    Log::Warning(
        "{} cannot be written to ({}), but its data folder can: progress is saved there, but the "
        "preferences beside it are not.",
        folder, *own);
  }
  return folder;
}

}  // namespace clamber
