// A library that is preloaded into the game as shipped, to tell from outside when it shows a frame.
#pragma once

namespace clamber::playtest {

/// The probe writes one byte here after each frame that has been handed to the display.
inline constexpr int kPresentDescriptor = 100;

}  // namespace clamber::playtest
