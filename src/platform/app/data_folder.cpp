#include "platform/app/data_folder.h"

#include <cstdlib>
#include <filesystem>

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

}  // namespace

std::string PrepareDataFolder(const std::string& chosen, const char* name) {
  std::string folder = chosen.empty() ? (UserDataFolder() / name).string() : chosen;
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
