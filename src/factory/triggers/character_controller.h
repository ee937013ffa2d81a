// Anyone who walks about the factory and carries food: the player's proxy or an employee. Its
// object has a trigger on a kinematic body, through which it meets the interactables.
#pragma once

#include "platform/scene/game_object.h"

namespace clamber::meta {

class CharacterController : public Component {
 public:
  /// Where carried food sits.
  [[nodiscard]] virtual GameObject& foodPivotPoint() const = 0;

 private:
  void OnTriggerEnter(const Contact& contact) override = 0;
};

}  // namespace clamber::meta
