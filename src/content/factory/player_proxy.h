// The trigger that stands for the player in the factory.
#pragma once

#include "platform/scene/game_object.h"

namespace clamber {

namespace meta {
class PlayerController;
}

/// Dresses an object at floor height.
meta::PlayerController& AddPlayerProxy(GameObject& proxy);

}  // namespace clamber
