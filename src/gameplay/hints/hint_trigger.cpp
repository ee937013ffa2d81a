/*
 * Eases the hint's alpha towards a goal that `OnStep` sets back to 1 and a contact with the player
 * sets to 0, so the hint returns by itself once the contacts stop.
 */
#include "gameplay/hints/hint_trigger.h"

#include <cmath>

#include "gameplay/tags.h"
#include "platform/core/time.h"
#include "platform/physics/contact.h"
#include "platform/ui/canvas.h"

namespace clamber {
namespace {

constexpr float kFadePerSecond = 10;
constexpr float kVisibleChange = 0.001F;

}  // namespace

void HintTrigger::OnTriggerStay(const Contact& contact) {
  if (contact.other.gameObject().HasTag(Tags::kPlayer)) _needAlfa = 0;
}

void HintTrigger::OnUpdate() {
  CanvasGroup& hint = *config.canvasGroup;
  if (std::abs(hint.alpha() - _needAlfa) > kVisibleChange) {
    // A frame of 0.02 s closes a fifth of the remaining gap.
    hint.SetAlpha(Lerp(hint.alpha(), _needAlfa, Time::delta() * kFadePerSecond));
  }
}

Routine HintTrigger::SwitchAlfa(float startAlfa, float endAlfa, float time) {
  for (float t = 0; t < 1; t += Time::delta() / time) {
    config.canvasGroup->SetAlpha(Lerp(startAlfa, endAlfa, t));
    co_await NextFrame();
  }
}

}  // namespace clamber
