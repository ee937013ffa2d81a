// The offer, made by several panels, to skip the level for a video.
#pragma once

#include <functional>

#include "platform/core/object.h"

namespace clamber {

/// If the video is watched, advances the level record and calls `reload`. A skip is not a win: it
/// earns no doll and reports no level event.
void OfferSkip(const Object& owner, std::function<void()> reload);

}  // namespace clamber
