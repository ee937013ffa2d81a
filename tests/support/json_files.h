// The JSON files of a data or assets folder, taken out as texts and put back.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "support/temp_folder.h"

namespace clamber {

/// From the name of each file, as seen from the folder, to its text.
using JsonFiles = std::map<std::string, std::string>;

inline JsonFiles ReadJsonFiles(const TempFolder& folder) {
  JsonFiles files;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder.path())) {
    if (file.path().extension() != ".json") continue;
    const std::string name = file.path().lexically_relative(folder.path());
    files[name] = folder.Read(name);
  }
  return files;
}

inline void WriteJsonFiles(const TempFolder& folder, const JsonFiles& files) {
  for (const auto& [name, text] : files) folder.Write(name, text);
}

}  // namespace clamber
