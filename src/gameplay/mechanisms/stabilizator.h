// Keeps turning its object's rigid body back upright, like a spring. Without one it does nothing.
#pragma once

#include <optional>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace clamber {

class RigidBody;

class Stabilizator final : public Component {
 public:
  struct Config {
    float speed = 1;  ///< How quickly the body takes up the spin that would right it, per second.
  } config;

  /// The angular velocity that would right a body, or none if its rotation has no finite axis.
  static std::optional<Vec3> RightingSpin(Quat rotation);

 private:
  void OnStart() override;
  void OnStep() override;

  Ref<RigidBody> _rigidbody;
};

}  // namespace clamber
