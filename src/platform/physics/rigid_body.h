// Puts an object under the control of physics. A dynamic body is moved by forces and contacts; a
// kinematic one goes where it is told and pushes dynamic ones aside. The object's origin is the
// centre of mass. Dynamic bodies never sleep; a kinematic one at rest costs nothing.
//
// The body's pose is that of the last step. With interpolation the object trails it by less than a
// step, so that it moves smoothly at any frame rate: whatever is drawn, or aims a camera, should
// follow the object. Moving the object, or one of its ancestors, teleports the body.
#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace clamber {

namespace physics {
class Body;
}

enum class ForceMode {
  Force,           ///< Newtons, for the next step.
  Acceleration,    ///< The same, whatever the mass.
  Impulse,         ///< Newton seconds, at once.
  VelocityChange,  ///< The same, whatever the mass.
};

/// A choice of world axes.
struct Axes {
  bool x = false;
  bool y = false;
  bool z = false;
};

inline constexpr Axes kAllAxes{true, true, true};

class RigidBody final : public Component {
 public:
  /// Once the body exists, change these through the setters only.
  struct Config {
    float mass = 1;
    float drag = 0;  ///< The share of the velocity lost per second.
    float angularDrag = 0.05F;
    float friction = 0.6F;  ///< Against a static collider. Two bodies multiply theirs.
    bool useGravity = true;
    bool isKinematic = false;
    bool interpolate = false;
    Axes lockPosition;
    Axes lockRotation;
  } config;

  RigidBody();
  ~RigidBody() override;

  [[nodiscard]] float mass() const { return config.mass; }
  [[nodiscard]] float drag() const { return config.drag; }
  void SetDrag(float drag) { config.drag = drag; }
  [[nodiscard]] bool useGravity() const { return config.useGravity; }
  void SetUseGravity(bool useGravity) { config.useGravity = useGravity; }
  [[nodiscard]] bool isKinematic() const { return config.isKinematic; }
  /// A change leaves the body at rest.
  void SetKinematic(bool isKinematic);
  void SetInterpolate(bool interpolate);

  [[nodiscard]] Vec3 position() const;
  [[nodiscard]] Quat rotation() const;
  /// These teleport the body and its object at once.
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  /// Takes a kinematic body there during the next step; the last call before it wins. A dynamic
  /// body is teleported.
  void MovePosition(Vec3 position);
  void MoveRotation(Quat rotation);

  // A kinematic body ignores velocities and forces.

  [[nodiscard]] Vec3 velocity() const;
  void SetVelocity(Vec3 velocity);
  /// In radians a second.
  [[nodiscard]] Vec3 angularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  /// Pushes the body away from `center`, with `force` there and none at `radius`.
  void AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode = ForceMode::Force);

  /// The simulation's side of this body, for the platform only.
  [[nodiscard]] physics::Body& body() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;

  mutable std::unique_ptr<physics::Body> _body;
};

}  // namespace clamber
