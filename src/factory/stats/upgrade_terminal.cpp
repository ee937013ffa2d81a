/*
 * Opens the upgrade panel once the player has stood here for the whole delay. Arriving starts the
 * dial, and leaving cancels it or, if the panel is open by then, hides the panel.
 */
#include "factory/stats/upgrade_terminal.h"

#include "factory/player/is_player.h"
#include "factory/stats/upgrade_panel.h"
#include "platform/ui/fade.h"
#include "platform/ui/image.h"

namespace clamber::meta {

void UpgradeTerminal::Construct(Container& container) { _panel = container.Get<UpgradePanel>(); }

void UpgradeTerminal::Interact(CharacterController& interactWith) {
  if (!IsPlayer(interactWith)) return;
  // Has to come before Fade, which is a routine too and would be stopped with the rest.
  StopAllRoutines();
  Fade(1);
  StartRoutine(Activation());
}

void UpgradeTerminal::StopInteract(CharacterController& interactWith) {
  if (!IsPlayer(interactWith)) return;
  if (_panel->isVisible()) {
    _panel->Hide();
    // Activation has already started the dial's fade before it showed the panel.
    return;
  }
  StopAllRoutines();
  Fade(0);
}

void UpgradeTerminal::OnStart() { config.canvasGroup->SetAlpha(0); }

Routine UpgradeTerminal::Activation() {
  co_await Ramp(config.activationDelay, [this](float t) { config.progressBar->SetFillAmount(t); });
  Fade(0);
  _panel->Show();
}

void UpgradeTerminal::Fade(float targetAlpha) {
  StartRoutine(FadeGroup(config.canvasGroup, targetAlpha, config.fadeTime));
}

}  // namespace clamber::meta
