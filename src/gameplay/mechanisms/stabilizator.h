// Keeps turning its object's rigid body back upright, like a spring. Without one it does nothing.
#pragma once

#include "platform/scene/component.h"

namespace clamber {

class RigidBody;

class Stabilizator final : public Component {
 public:
  struct Config {
    float speed = 1;  ///< How quickly the body takes up the spin that would right it, per second.
  } config;

 private:
  void OnStart() override;
  void OnStep() override;

  Ref<RigidBody> _rigidbody;
};

}  // namespace clamber
