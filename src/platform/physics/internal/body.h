// A rigid body as the simulation sees it, and the traffic between its pose and its scene object's.
#pragma once

#include <optional>
#include <vector>

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "platform/physics/rigid_body.h"

namespace clamber::physics {

class Fixture;

class Body {
 public:
  explicit Body(RigidBody& owner);

  [[nodiscard]] RigidBody& owner() const { return _owner; }
  [[nodiscard]] GameObject& gameObject() const { return _owner.gameObject(); }
  [[nodiscard]] btRigidBody& bullet() { return _bullet; }
  [[nodiscard]] const btRigidBody& bullet() const { return _bullet; }
  [[nodiscard]] bool isDynamic() const { return !_owner.isKinematic(); }

  [[nodiscard]] const std::vector<Fixture*>& fixtures() const { return _fixtures; }
  void Add(Fixture& fixture);
  void Remove(Fixture& fixture);

  [[nodiscard]] const Pose& pose() const { return _pose; }
  /// That of a kinematic body is the velocity of its present move.
  [[nodiscard]] Vec3 velocity() const;
  [[nodiscard]] Vec3 angularVelocity() const;
  /// These drop what the locked axes forbid.
  void SetVelocity(Vec3 velocity);
  void SetAngularVelocity(Vec3 velocity);
  /// Per axis: zero where the body cannot be pushed.
  [[nodiscard]] Vec3 inverseMass() const;
  void Accelerate(Vec3 acceleration) { _acceleration += acceleration; }

  /// Brings the body to rest, and makes Bullet's side as kinematic or dynamic as the owner.
  void Reset();

  /// Teleports the body to its object if anything but Show has moved that. True if it did.
  bool FollowObject();
  /// Puts the object `fraction` of the way through the last step.
  void Show(float fraction);
  /// Whether the body has nothing left to do or to show.
  [[nodiscard]] bool isIdle() const;

  /// Turns forces, or a kinematic move, into the velocities that the step starts with.
  void BeginStep(float seconds);
  void EndStep(float seconds);

  /// Where a kinematic body is to be after the next step.
  std::optional<Vec3> targetPosition;
  std::optional<Quat> targetRotation;

  bool awake = false;  ///< In the simulation's list of bodies to step.
  bool moved = false;  ///< Queued to follow its object.

 private:
  [[nodiscard]] Pose target() const;
  void Place(const Pose& pose);
  void RefreshMass();

  RigidBody& _owner;
  btRigidBody _bullet;
  std::vector<Fixture*> _fixtures;
  bool _massStale = true;
  Vec3 _acceleration;

  Pose _pose;
  Pose _previous;  ///< Before the last step.
  Pose _shown;     ///< What the object had when it was last written or followed.
};

}  // namespace clamber::physics
