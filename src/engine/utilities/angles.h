// Angles as a player would say them.
#pragma once

namespace clamber {

/// From [0, 360) degrees to [-180, 180).
constexpr float ResetAngle(float angle) { return angle >= 180 ? angle - 360 : angle; }

}  // namespace clamber
