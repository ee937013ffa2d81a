// Pushes every dynamic body that is in its trigger.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace clamber {

class AreaForce final : public Component {
 public:
  struct Config {
    Vec3 maxForce;          ///< Newtons, in the world.
    Vec3 minForce;          ///< With `varForce`, what is left at `maxDistance` and beyond.
    bool varForce = false;  ///< The force falls off with the square of the distance.
    float maxDistance = 4;
  } config;

 private:
  void OnTriggerStay(const Contact& contact) override;
};

}  // namespace clamber
