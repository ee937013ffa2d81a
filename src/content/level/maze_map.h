// A LevelGenerator's layout as a map, to be played as it is or worked on in Tiled.
#pragma once

#include "platform/tiled/tiled_map.h"

namespace clamber {

struct MazeSettings {
  Vec2Int rooms{3, 4};
  Vec2Int roomCells{6, 6};  ///< A room's own two walls included.
  float cellSize = 1;
};

/// Needs a running application, and draws on its random sequence.
TiledMap GenerateMazeMap(const MazeSettings& settings);

}  // namespace clamber
