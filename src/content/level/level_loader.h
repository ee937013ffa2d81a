// From a level's file to the template that builds it: walls, backdrop, light and every piece, under
// a root with the Level component.
#pragma once

#include <string>

#include "content/level/level_description.h"

namespace clamber {

/// To be built at the world's origin.
Template LevelTemplate(LevelDescription level);

/// Reads and checks the file now, and raises an AssetError if it is not a sound level.
inline Template LoadLevel(const std::string& path) { return LevelTemplate(ReadLevel(path)); }

}  // namespace clamber
