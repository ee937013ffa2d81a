// Tells the player's proxy from the other things that walk into triggers.
#pragma once

#include "factory/player/player_controller.h"
#include "platform/physics/contact.h"

namespace clamber::meta {

inline bool IsPlayer(const CharacterController& character) {
  return dynamic_cast<const PlayerController*>(&character) != nullptr;
}

inline bool IsPlayer(const Collider& collider) {
  return collider.gameObject().Find<PlayerController>() != nullptr;
}

}  // namespace clamber::meta
