// Finds a way for the creature where the level's route gives none: to an item off the route, or
// back after a fall.
#pragma once

#include <optional>

#include "playtest/bot/path.h"

namespace clamber::playtest {

/// The way that is easiest to climb: within reach of holds, yet clear of walls and hazards. It ends
/// at `to` or, if that is too close to a wall for the body, in sight of it. None if it is walled
/// off.
std::optional<Path> FindPath(Vec3 from, Vec3 to);

}  // namespace clamber::playtest
