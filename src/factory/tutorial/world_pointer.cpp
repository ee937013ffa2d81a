/*
 * Hides the marker's canvas when the player enters its trigger and shows it again on leaving;
 * TutorialPointer switches the same canvas when a target is set or reset.
 */
#include "factory/tutorial/world_pointer.h"

#include "factory/player/is_player.h"
#include "platform/ui/canvas.h"

namespace clamber::meta {

void WorldPointer::ShowCanvas() { config.canvas->SetEnabled(true); }

void WorldPointer::HideCanvas() { config.canvas->SetEnabled(false); }

void WorldPointer::OnTriggerEnter(const Contact& contact) {
  if (IsPlayer(contact.other)) HideCanvas();
}

void WorldPointer::OnTriggerExit(const Contact& contact) {
  if (IsPlayer(contact.other)) ShowCanvas();
}

}  // namespace clamber::meta
