/*
 * Makes a joint at the anchor's world position on enabling and lends it to the simulation until it
 * is disabled.
 */
#include "platform/physics/ball_joint.h"

#include "platform/core/run.h"
#include "platform/physics/internal/joint.h"
#include "platform/physics/internal/simulation.h"

namespace clamber {

BallJoint::BallJoint() = default;
BallJoint::~BallJoint() = default;

void BallJoint::OnEnable() {
  _joint =
      std::make_unique<physics::Joint>(gameObject().Get<RigidBody>(), config.connectedBody.get(),
                                       gameObject().TransformPoint(config.anchor));
  PerRun<physics::Simulation>().Add(*_joint);
}

void BallJoint::OnDisable() {
  // Taken out before it is destroyed, since the simulation was given a reference. There is no
  // joint if making it threw.
  if (_joint) PerRun<physics::Simulation>().Remove(*_joint);
  _joint.reset();
}

}  // namespace clamber
