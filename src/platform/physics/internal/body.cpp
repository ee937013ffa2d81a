/*
 * Runs one rigid body through Bullet's solver and keeps its object in step. _pose is the simulated
 * pose, _previous the one a step earlier, and _shown the one last given to the object. BeginStep
 * sets the velocities that the solver works on, EndStep turns the result into a new pose, and Show
 * places the object between the last two. FollowObject goes the other way and takes up a pose that
 * others gave the object.
 */
#include "platform/physics/internal/body.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btConvexShape.h>
#include <LinearMath/btTransformUtil.h>

#include "platform/physics/internal/bullet_math.h"
#include "platform/physics/internal/fixture.h"

namespace clamber::physics {
namespace {

// Changing parent rounds an object's pose a little, which must not pass for a teleport.
constexpr float kPositionTolerance = 2e-4F;
// Compares quaternions, whose difference is about half the angle: 1e-5 is roughly 0.001 degrees.
constexpr float kRotationTolerance = 1e-5F;

/// Per unit of mass, for a body without a solid collider: that of a ball one unit across.
constexpr float kBareInertia = 0.1F;

// Bullet multiplies by these factors, so 0 holds an axis and 1 leaves it free.
Vec3 Freedom(Axes locked) { return {locked.x ? 0 : 1, locked.y ? 0 : 1, locked.z ? 0 : 1}; }

bool SamePose(const Pose& a, const Pose& b) {
  return a.position == b.position && a.rotation == b.rotation;
}

}  // namespace

Body::Body(RigidBody& owner)
    : _owner(owner),
      _bullet(0, nullptr, nullptr),
      _previous(gameObject().pose()),
      _shown(_previous) {
  _bullet.setFlags(0);  // No gyroscopic forces.
  _bullet.setFriction(owner.config.friction);
  _bullet.setLinearFactor(ToBullet(Freedom(owner.config.lockPosition)));
  _bullet.setAngularFactor(ToBullet(Freedom(owner.config.lockRotation)));
  Place(_shown);
  Reset();
}

void Body::Add(Fixture& fixture) {
  _fixtures.push_back(&fixture);
  // Only marked, so several changes cost one refresh, at the next BeginStep.
  _massStale = true;
}

void Body::Remove(Fixture& fixture) {
  std::erase(_fixtures, &fixture);
  _massStale = true;
}

Vec3 Body::velocity() const { return FromBullet(_bullet.getLinearVelocity()); }
Vec3 Body::angularVelocity() const { return FromBullet(_bullet.getAngularVelocity()); }

void Body::SetVelocity(Vec3 velocity) {
  // The factor drops any speed along a locked axis.
  _bullet.setLinearVelocity(ToBullet(velocity) * _bullet.getLinearFactor());
}

void Body::SetAngularVelocity(Vec3 velocity) {
  _bullet.setAngularVelocity(ToBullet(velocity) * _bullet.getAngularFactor());
}

// Zero along locked axes, and zero throughout for a body that is not dynamic.
Vec3 Body::inverseMass() const {
  return FromBullet(_bullet.getLinearFactor()) * _bullet.getInvMass();
}

void Body::Reset() {
  SetVelocity({});
  SetAngularVelocity({});
  _acceleration = {};
  targetPosition.reset();
  targetRotation.reset();
  RefreshMass();
  _massStale = true;  // The fixtures may not have their sizes yet.
}

void Body::RefreshMass() {
  btVector3 inertia(0, 0, 0);
  float solids = 0;
  for (const Fixture* fixture : _fixtures) {
    if (fixture->isTrigger() || fixture->leaf == nullptr) continue;
    btVector3 own;
    fixture->shape().bullet().calculateLocalInertia(1, own);
    const Pose& pose = fixture->poseInBody();
    // The parallel axis rule for unit mass: a shape 2 up the y axis adds (4, 0, 4).
    const Vec3 offAxis = SqrLength(pose.position) - pose.position * pose.position;
    // Keeps only the diagonal. A quarter turn about z swaps the shape's x and y inertia.
    inertia += btMatrix3x3(ToBullet(pose.rotation)).absolute() * own + ToBullet(offAxis);
    ++solids;
  }
  const float mass = isDynamic() ? _owner.mass() : 0;
  // The solids share the mass equally, whatever their sizes. A mass of 0 gives an inverse mass of
  // 0, so contacts cannot push the body.
  _bullet.setMassProps(mass, (solids > 0 ? inertia / solids : ToBullet(Vec3(kBareInertia))) * mass);
  // After setMassProps, which marks a body of zero mass as static; this overwrites that with
  // kinematic.
  _bullet.setCollisionFlags(isDynamic() ? 0 : btCollisionObject::CF_KINEMATIC_OBJECT);
  _bullet.updateInertiaTensor();
  _massStale = false;
}

void Body::Place(const Pose& pose) {
  _pose = pose;
  _bullet.setWorldTransform(ToBullet(pose));
  // The inertia in world axes depends on the rotation, so it is renewed with each new pose.
  _bullet.updateInertiaTensor();
}

bool Body::FollowObject() {
  const Pose object = gameObject().pose();
  // Measured against _shown, since interpolation leaves the object behind _pose. Both signs of the
  // quaternion are tried below, as they mean the same rotation.
  const bool shifted = Distance(object.position, _shown.position) > kPositionTolerance;
  const bool turned = std::min(glm::length(object.rotation - _shown.rotation),
                               glm::length(object.rotation + _shown.rotation)) > kRotationTolerance;
  if (!shifted && !turned) return false;

  // Only the part that changed is taken over, so moving an object does not disturb its simulated
  // rotation. _previous jumps too, or Show would glide from the old place. The velocity is kept.
  Pose pose = _pose;
  if (shifted) {
    pose.position = _previous.position = _shown.position = object.position;
    targetPosition.reset();
  }
  if (turned) {
    pose.rotation = _previous.rotation = _shown.rotation = object.rotation;
    targetRotation.reset();
  }
  Place(pose);
  return true;
}

void Body::Show(float fraction) {
  Pose pose = _pose;
  // With x going from 0 to 4 in the step, a fraction of 0.25 shows 1.
  if (_owner.config.interpolate && fraction < 1) {
    pose = {Lerp(_previous.position, _pose.position, fraction),
            Lerp(_previous.rotation, _pose.rotation, fraction)};
  }
  if (SamePose(pose, _shown)) return;
  // Recorded with the write, so that FollowObject does not take it for a teleport.
  _shown = pose;
  gameObject().SetPose(pose);
}

bool Body::isIdle() const {
  // After its last move a kinematic body needs one more step, in which _previous catches up with
  // _pose.
  return !isDynamic() && !targetPosition && !targetRotation && SamePose(_previous, _pose);
}

Pose Body::target() const {
  return {targetPosition.value_or(_pose.position), targetRotation.value_or(_pose.rotation)};
}

void Body::BeginStep(float seconds) {
  if (_massStale) RefreshMass();
  if (!isDynamic()) {
    btVector3 linear;
    btVector3 angular;
    // The velocity that reaches the target in one step, so that the solver sees the motion: 0.1 in
    // 0.02 seconds is 5 a second. Without a target it is zero.
    btTransformUtil::calculateVelocity(ToBullet(_pose), ToBullet(target()), seconds, linear,
                                       angular);
    _bullet.setLinearVelocity(linear);
    _bullet.setAngularVelocity(angular);
    return;
  }
  const RigidBody::Config& config = _owner.config;
  if (config.useGravity) _acceleration += Physics::kGravity;
  // The clamp lets strong drag stop a body but never reverse it. A drag of 0.5 over 0.02 seconds
  // keeps 0.99 of the speed.
  SetVelocity((velocity() + _acceleration * seconds) * Clamp01(1 - config.drag * seconds));
  SetAngularVelocity(angularVelocity() * Clamp01(1 - config.angularDrag * seconds));
  // An acceleration counts for one step only.
  _acceleration = {};
}

void Body::EndStep(float seconds) {
  // Saved before Place overwrites _pose.
  _previous = _pose;
  if (isDynamic()) {
    btTransform next;
    _bullet.predictIntegratedTransform(seconds, next);
    Place(FromBullet(next));
  } else {
    // Set to the target itself rather than integrated, so rounding does not build up.
    Place(target());
    targetPosition.reset();
    targetRotation.reset();
  }
}

}  // namespace clamber::physics
