// A private copy of the game's assets that lists only one level, so that the game starts quickly.
#pragma once

#include <filesystem>

#include "support/temp_folder.h"

namespace clamber::fuzz {

class SmallAssets : public TempFolder {
 public:
  SmallAssets() {
    std::filesystem::copy(CLAMBER_SOURCE "/assets", path(),
                          std::filesystem::copy_options::recursive);
    Write("levels.json", R"({"startRandomLevel": 0, "levels": ["01-first-climb.tmx"]})");
  }
};

}  // namespace clamber::fuzz
