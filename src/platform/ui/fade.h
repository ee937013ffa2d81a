// Fading a group of widgets in or out.
#pragma once

#include "platform/animation/tween.h"
#include "platform/ui/canvas.h"

namespace clamber {

/// A routine that takes `group` from its present alpha to `targetAlpha`, evenly.
inline Routine FadeGroup(Ref<CanvasGroup> group, float targetAlpha, float seconds) {
  return Ramp(seconds, [group, targetAlpha, startAlpha = group->alpha()](float t) {
    group->SetAlpha(Lerp(startAlpha, targetAlpha, t));
  });
}

}  // namespace clamber
