/*
 * Builds save paths, making sure on each call that the folder exists.
 */
#include "engine/saving/object_saver.h"

#include <filesystem>

#include "platform/core/environment.h"

namespace clamber {

std::string ObjectSaver::GetSavingPathDirectory() {
  std::string folder = Folders::data() + "/data/";
  // Taking an error code keeps a failed creation from throwing here; a folder that already exists
  // is no error.
  std::error_code reportedByTheFirstWrite;
  std::filesystem::create_directories(folder, reportedByTheFirstWrite);
  return folder;
}

std::string ObjectSaver::GetSavingPath(std::string_view fileName) {
  return GetSavingPathDirectory().append(fileName).append(".json");
}

}  // namespace clamber
