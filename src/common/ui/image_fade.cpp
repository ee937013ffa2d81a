/*
 * Both fades share one ramp that steps alpha once a frame.
 */
#include "common/ui/image_fade.h"

#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

namespace clamber {
namespace {

Routine RampAlpha(Ref<Image> image, float alpha, float target, float fadeTime) {
  image->gameObject().SetActive(true);
  while (fadeTime > 0 && alpha != target) {
    // With a fade time of 2, a frame of 0.1 seconds moves alpha by 0.05.
    alpha = MoveTowards(alpha, target, Time::realDelta() / fadeTime);
    image->SetAlpha(alpha);
    co_await EndOfFrame();
  }
  // Also does the whole job when the fade time is 0 and the loop is skipped.
  image->SetAlpha(target);
}

}  // namespace

Routine FadeImageIn(Ref<Image> image, float fadeTime, float maxAlfa) {
  return RampAlpha(image, 0, maxAlfa, fadeTime);
}

Routine FadeImageOut(Ref<Image> image, float fadeTime, float maxAlfa) {
  co_await RampAlpha(image, maxAlfa, 0, fadeTime);
  image->gameObject().SetActive(false);
}

}  // namespace clamber
