// From the system's events to the game's input. Private to the window.
#pragma once

#include "platform/core/math.h"

union SDL_Event;

namespace clamber {

/// `windowSize` is in the units that pointer events come in, which need not be pixels.
void FeedInput(const SDL_Event& event, Vec2Int windowSize);

}  // namespace clamber
