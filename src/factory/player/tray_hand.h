// Holds the hand that carries food up beside the head, like a waiter's. Left to hang on its rope,
// it would drag the stack through the creature's body.
#pragma once

#include "platform/scene/game_object.h"

namespace clamber::meta {

class PlayerController;

class TrayHand final : public Component {
 public:
  struct Config {
    Ref<PlayerController> player;
    /// From the head, in the world, so that the stack never hides the face from the camera. Longer
    /// than the rope at rest, it would tow the body.
    Vec3 offset{0.6F, 0.72F, 0.3F};
    float stiffness = 14;  ///< The share of the distance to that place that is made up a second.
  } config;

 private:
  void OnStep() override;
};

}  // namespace clamber::meta
