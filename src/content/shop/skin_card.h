// A card of the skin shop, with its locked, owned and selected looks.
#pragma once

namespace clamber {

class GameObject;

/// For a grid, which gives it its size. It is inactive until the shop has a skin for it.
void AddSkinCard(GameObject& grid);

}  // namespace clamber
