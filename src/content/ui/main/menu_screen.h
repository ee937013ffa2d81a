// The menu of "Main": a tap anywhere free starts the level that is already showing behind it.
#pragma once

#include "shell/panels/panel_menu.h"

namespace clamber {

/// `shopGO` is what the shop button brings into the world.
PanelMenu& AddMenuScreen(MainCanvasManager& canvas, Ref<GameObject> shopGO);

}  // namespace clamber
