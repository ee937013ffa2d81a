/*
 * Gives the physics tests a fixture that builds boxes, balls and a floor in the scene and advances
 * it by whole physics steps. The helpers hand back references to the new component, from which a
 * test reaches the object, and RunSteps then moves what was built.
 */
#pragma once

#include <string>

#include "platform/core/time.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"
#include "support/app_test.h"

namespace clamber {

// The tolerance bounds the straight-line distance, ends included, rather than the difference in x,
// y or z.
MATCHER_P2(IsNear, expected, tolerance, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
  return Distance(arg, expected) <= tolerance;
}

class PhysicsTest : public AppTest {
 protected:
  static constexpr RigidBody::Config kKinematic{.isKinematic = true};

  /// One frame for each.
  void RunSteps(int count = 1) { RunFrames(count, Time::step()); }

  static BoxCollider& AddBox(std::string name, Vec3 position, BoxCollider::Config config) {
    return CreateObject(std::move(name), position).Add<BoxCollider>(config);
  }

  /// Its top is at y = 0.
  static BoxCollider& AddFloor() { return AddBox("floor", {0, -0.5F, 0}, {.size = {40, 1, 40}}); }

  /// One unit across.
  static RigidBody& AddBall(std::string name, Vec3 position, RigidBody::Config config = {}) {
    GameObject& ball = CreateObject(std::move(name), position);
    ball.Add<SphereCollider>();
    return ball.Add<RigidBody>(config);
  }
};

}  // namespace clamber
