// The row of numbered discs near the top of the menu.
#pragma once

#include "shell/hud/levels_progress.h"

namespace clamber {

LevelsProgress& AddLevelStrip(GameObject& screen);

}  // namespace clamber
