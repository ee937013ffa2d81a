// Where the level's camera sits from the point that its rig looks at.
#pragma once

#include "platform/core/math.h"

namespace clamber {

/// Behind the level, and below the point looked at. The rig leads the creature up by its camera
/// offset, and trails it by about 1.7 units of smoothing at a climb's speed, so that with the
/// camera level with the rig the creature rode 60% down the screen, under the thumb. From 2.4 below
/// it rides 48% down while climbing up, 30% down while climbing down and 40% down sideways: on a
/// 9:16 screen those are 18 units tall, and about 2 a tenth.
inline constexpr Vec3 kMainCameraOffset{0, -2.4F, -25};

}  // namespace clamber
