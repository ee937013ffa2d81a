// Fading one image, in real time. `fadeTime` is the seconds that the whole way from 0 to 1 would
// take, so a fade to less than 1 is over sooner.
#pragma once

#include "platform/core/ref.h"
#include "platform/scene/routine.h"

namespace clamber {

class Image;

/// Activates the image's object and raises its alpha from 0 to `maxAlfa`.
Routine FadeImageIn(Ref<Image> image, float fadeTime, float maxAlfa);

/// Lowers its alpha from `maxAlfa`, whatever it was, to 0 and deactivates its object.
Routine FadeImageOut(Ref<Image> image, float fadeTime, float maxAlfa);

}  // namespace clamber
