#include "factory/stats/upgrade_terminal.h"

#include "factory/player/is_player.h"
#include "factory/stats/upgrade_panel.h"
#include "platform/animation/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace clamber::meta {

void UpgradeTerminal::Construct(Container& container) { _panel = container.Get<UpgradePanel>(); }

void UpgradeTerminal::Interact(CharacterController& interactWith) {
  if (!IsPlayer(interactWith)) return;
  StopAllRoutines();
  StartRoutine(Fade(1));
  StartRoutine(Activation());
}

void UpgradeTerminal::StopInteract(CharacterController& interactWith) {
  if (!IsPlayer(interactWith)) return;
  if (_panel->isVisible()) {
    _panel->Hide();
    return;
  }
  StopAllRoutines();
  StartRoutine(Fade(0));
}

void UpgradeTerminal::OnStart() { config.canvasGroup->SetAlpha(0); }

Routine UpgradeTerminal::Activation() {
  co_await Ramp(config.activationDelay, [this](float t) { config.progressBar->SetFillAmount(t); });
  StartRoutine(Fade(0));
  _panel->Show();
}

Routine UpgradeTerminal::Fade(float targetAlpha) {
  const float start = config.canvasGroup->alpha();
  co_await Ramp(config.fadeTime,
                [&](float t) { config.canvasGroup->SetAlpha(Lerp(start, targetAlpha, t)); });
}

}  // namespace clamber::meta
