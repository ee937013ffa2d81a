// All that stands still in a level: its walls and ice, the backdrop, and a frame of wall round the
// map, so that nothing can leave it and no screen is large enough to see past it.
#pragma once

namespace clamber {

class GameObject;
struct LevelDescription;

void AddWalls(GameObject& root, const LevelDescription& level);

}  // namespace clamber
