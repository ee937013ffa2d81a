/*
 * Ties a body to another, or to the world, through Bullet's point constraint. The anchor is turned
 * into each side's own space once, at construction; isActive and Joins then go by the references,
 * which may since have lost their bodies.
 */
#include "platform/physics/internal/joint.h"

#include "platform/physics/internal/body.h"
#include "platform/physics/internal/bullet_math.h"

namespace clamber::physics {
namespace {

btRigidBody& BulletOf(RigidBody* body) {
  return body != nullptr ? body->body().bullet() : btTypedConstraint::getFixedBody();
}

btVector3 InSpaceOf(RigidBody* body, Vec3 point) {
  // Bullet's fixed body sits at the origin, so a world point is already in its space.
  if (body == nullptr) return ToBullet(point);
  return ToBullet(Inverse(body->rotation()) * (point - body->position()));
}

}  // namespace

Joint::Joint(RigidBody& body, RigidBody* connected, Vec3 anchor)
    : _body(body),
      _connected(connected),
      _toWorld(connected == nullptr),
      _bullet(BulletOf(&body), BulletOf(connected), InSpaceOf(&body, anchor),
              InSpaceOf(connected, anchor)) {}

bool Joint::isActive() const {
  if (!_body || !_body->isLive()) return false;
  // Without this flag, a connected body that has since gone would look like the world.
  if (_toWorld) return !_body->isKinematic();
  return _connected && _connected->isLive() && !(_body->isKinematic() && _connected->isKinematic());
}

bool Joint::Joins(const Body* a, const Body* b) const {
  // Static fixtures have no body, so a joint to the world does not stop collisions with them.
  if (a == nullptr || b == nullptr) return false;
  const RigidBody* first = &a->owner();
  const RigidBody* second = &b->owner();
  return (first == _body.get() && second == _connected.get()) ||
         (second == _body.get() && first == _connected.get());
}

}  // namespace clamber::physics
