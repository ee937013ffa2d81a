// The factory building and its grounds: all that never changes.
#pragma once

#include "platform/scene/game_object.h"

namespace clamber::hall {

/// The floor with its markings and navigation mesh, and the props that stand on it.
void AddFloor(GameObject& root);

/// With an opening for the exit and one for the staff gate.
void AddWalls(GameObject& root);

/// Lawn, road, staff house and trees, out to further than any window shows.
void AddGrounds(GameObject& root);

}  // namespace clamber::hall
