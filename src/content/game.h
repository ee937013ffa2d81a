// The whole game as one call. The window, the playtest driver and the tests all start it here.
#pragma once

#include <string>

namespace clamber {

struct GameOptions {
  std::string levelFile;  ///< A Tiled map to play in place of the level list, or empty.
};

/// In a fresh Application that has its services: loads and checks every asset, registers the scenes
/// and asks for the first. Raises AssetError for a level or data asset that cannot be used.
void StartGame(const GameOptions& options);

}  // namespace clamber
