// A ball joint as the simulation sees it.
#pragma once

#include <BulletDynamics/ConstraintSolver/btPoint2PointConstraint.h>

#include "platform/core/ref.h"
#include "platform/physics/rigid_body.h"

namespace clamber::physics {

class Joint {
 public:
  /// Joins the two at a point of the world. A null `connected` is the world itself.
  Joint(RigidBody& body, RigidBody* connected, Vec3 anchor);

  /// False while a body is missing or disabled, or neither can be moved.
  [[nodiscard]] bool isActive() const;
  [[nodiscard]] bool Joins(const Body* a, const Body* b) const;
  [[nodiscard]] btTypedConstraint& bullet() { return _bullet; }

 private:
  Ref<RigidBody> _body;
  Ref<RigidBody> _connected;
  bool _toWorld;
  btPoint2PointConstraint _bullet;
};

}  // namespace clamber::physics
