// How the level's camera frames the creature, and the doll in the menu.
#pragma once

#include "platform/core/math.h"

namespace clamber {

/// Behind the level, and below the point that the rig looks at. Climbing up, the rig leads the
/// creature by its camera offset and trails it by about 1.7 units of smoothing, so that a camera
/// level with the rig showed the creature 61% down the screen, under the thumb; from 2.4 below it
/// rides 48% down, and 28% climbing down, 40% sideways. A 9:16 view is 18 units tall.
inline constexpr Vec3 kMainCameraOffset{0, -2.4F, -25};

/// The controls cover the bottom third of the screen, about 6 units: the menu's prompt and buttons,
/// or the joystick. A doll or a creature that is nearer than that to a level's floor would be under
/// them if the view stopped at the floor, so it may show a little of the wall below the level.
inline constexpr float kMainCameraReachBelow = 2.5F;

/// The level's top row of buttons, title and coins covers a tenth of the screen's height at most,
/// on a tall screen as on a wide one.
inline constexpr float kMainCameraTopCover = 0.1F;

/// A hand goes for the doll from 4 units away, with the body up to 4.5 behind it. From 8.5 away the
/// view keeps the whole doll, 1.2 up from its middle, below the top row, as long as the body stays
/// over the joystick in the bottom third; the hold comes in over the 2 units before. So climbing
/// to a doll above, the body rides lower than elsewhere.
inline constexpr float kMainCameraFinishNear = 10.5F;
inline constexpr float kMainCameraFinishTop = 1.2F;
inline constexpr float kMainCameraBodyAbove = 0.33F;

}  // namespace clamber
