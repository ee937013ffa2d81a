// What a character can use by walking into it. Each implementer decides, from the character's
// concrete type, whom it serves.
#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace clamber::meta {

class CharacterController;

class IInteractable {
 public:
  virtual ~IInteractable() = default;

  /// Raised by the implementer when it is used.
  Event<> onInteract;

  virtual void Interact(CharacterController& interactWith) = 0;
  virtual void StopInteract(CharacterController& interactWith) = 0;
};

/// A service point that the player stands at: the terminal and the two food stations.
class ServiceObject : public Component, public IInteractable {};

}  // namespace clamber::meta
