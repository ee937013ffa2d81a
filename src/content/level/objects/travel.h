// The to and fro of a `moving-` piece. Its phase is the designer's, never random, so a level plays
// the same every time.
#pragma once

#include <optional>

#include "platform/scene/game_object.h"

namespace clamber {

class LevelObject;

struct Travel {
  Vec3 offset;       ///< From where the piece is placed to the far end, in the world.
  float period = 2;  ///< Seconds one way.
  float pause = 0.5F;
  float phase = 0;  ///< The share of the round trip that is over when the level starts.
};

/// From `moveX` and `moveY`.
Vec3 ReadOffset(LevelObject& source);

/// From `period`, `pause` and `phase`, for a piece that knows its own way.
Travel ReadTravelTiming(LevelObject& source, Travel defaults);

/// Nothing unless its type is a `moving-` one.
std::optional<Travel> ReadTravel(LevelObject& source);

/// A new child of `piece` that has the MovingObstacle.
GameObject& AddTraveller(GameObject& piece, const Travel& travel);

/// What to build on: a traveller on a rail at depth `railZ`, or without a travel `piece` itself.
GameObject& MountOnRail(GameObject& piece, const std::optional<Travel>& travel, float railZ);

}  // namespace clamber
