// The scene "Main": the current level with the menu, the panels and the shop over it.
#pragma once

namespace clamber {

/// Once a run. Raises AssetError for a palette that cannot be used.
void LoadPalette();

void BuildMainScene();

}  // namespace clamber
