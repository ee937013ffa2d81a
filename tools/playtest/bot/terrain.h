// What the bot sees of the level around a point, as it is at this moment.
#pragma once

#include "platform/core/math.h"

namespace clamber {
class Collider;
}

namespace clamber::playtest {

/// Distances to the nearest of each kind of thing, or `kRange` if there is none that near.
struct Surroundings {
  static constexpr float kRange = 4.5F;

  float wall = kRange;       ///< Anything that blocks the body.
  float hold = kRange;       ///< A wall that a limb sticks to. In water, which needs none, zero.
  float fixedHold = kRange;  ///< The same without the walls that move.
  float hazard = kRange;     ///< Of those that are always there.
};

Surroundings LookAround(Vec3 point);

/// No wall stands between the two.
bool IsInSight(Vec3 from, Vec3 to);

/// A wall that never moves stands between the two, and `threat` is too deep in or behind it to hurt
/// a limb that is planted on it.
bool IsSheltered(Vec3 point, Vec3 threat);

/// Whether a limb would stick to the first thing between the two.
bool FindsHold(Vec3 from, Vec3 to);

bool IsWall(const Collider& collider);
bool IsHazard(const Collider& collider);

/// Seconds after which the collider is back where it is now, or 0 if it keeps its place.
float TravelPeriod(const Collider& collider);
/// Seconds after which it has been switched on and off once, or 0 if it is always on.
float SwitchPeriod(const Collider& collider);

}  // namespace clamber::playtest
