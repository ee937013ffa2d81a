// The stage on which the shop shows the selected skin: a floor and a wall, far from the level.
#pragma once

namespace clamber {

class GameObject;

/// It starts inactive.
GameObject& AddShopStage();

}  // namespace clamber
