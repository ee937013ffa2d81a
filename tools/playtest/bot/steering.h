// How to hold the joystick in order to follow a path.
#pragma once

#include "playtest/bot/path.h"

namespace clamber {
class BodyMover;
}

namespace clamber::playtest {

/// A unit vector towards a point a little way on, leant towards a wall if the hands would
/// otherwise find nothing to hold.
Vec3 DirectionAlong(const Path& path, const BodyMover& body);

}  // namespace clamber::playtest
