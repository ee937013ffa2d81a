// Pins a point of this object's RigidBody to another body, or to the world, and leaves it free to
// turn. With the body's rotation locked about two axes it is a hinge: a see-saw, a pendulum. Joined
// bodies do not collide with each other.
#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace clamber {

class RigidBody;

namespace physics {
class Joint;
}

class BallJoint final : public Component {
 public:
  struct Config {
    Ref<RigidBody> connectedBody;  ///< None for the world.
    Vec3 anchor;  ///< In this object's space. It is pinned where it is when the joint is enabled.
  } config;

  BallJoint();
  ~BallJoint() override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<physics::Joint> _joint;
};

}  // namespace clamber
