/*
 * Gives a collider's convex shape its size and place in the world, and answers distance, ray and
 * ignore queries about it. FollowObject takes scale and offset from the scene object, and
 * FollowBody reuses that offset to place the fixture from the body's pose. Both end in Place,
 * which keeps pose, transform and bounding box in agreement.
 */
#include "platform/physics/internal/fixture.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "platform/core/run.h"
#include "platform/physics/internal/body.h"
#include "platform/physics/internal/bullet_math.h"

namespace clamber::physics {
namespace {

constexpr float kSmallestScale = 0.01F;
constexpr float kScaleTolerance = 1e-5F;  // Changing parent rounds the scale a little.
constexpr float kRayTolerance = 1e-4F;
constexpr int kMostRaySteps = 32;

struct FixtureCount {
  std::uint64_t made = 0;
};

}  // namespace

Fixture::Fixture(Collider& collider, std::unique_ptr<Shape> shape, Vec3 center, bool isTrigger)
    : _collider(collider),
      _shape(std::move(shape)),
      _center(center),
      _isTrigger(isTrigger),
      _id(++PerRun<FixtureCount>().made) {
  // Bullet by default multiplies the frictions of the two objects, so 1 leaves the other's to
  // decide: 0.6 stays 0.6.
  _staticObject.setFriction(1);
}

bool Fixture::isDynamic() const { return _body != nullptr && _body->isDynamic(); }

void Fixture::AttachTo(Body* body) {
  if (_body != nullptr) _body->Remove(*this);
  _body = body;
  // Raised even when the body is null or the same as before; ContactTable then drops the pair's
  // old manifold.
  ++_era;
  if (_body != nullptr) _body->Add(*this);
}

void Fixture::FollowObject() {
  const GameObject& object = _collider.gameObject();
  // Mirrored scales lose their sign and flat ones keep some thickness: (-2, 0, 1) becomes (2,
  // 0.01, 1).
  const Vec3 scale = glm::max(glm::abs(object.worldScale()), kSmallestScale);
  if (Distance(scale, _scale) > kScaleTolerance) {
    _scale = scale;
    _shape->SetScale(scale);
  }

  const Pose pose{object.TransformPoint(_center), object.rotation()};
  if (_body == nullptr) return Place(pose);
  // The body's object may be trailing the body, so only the offset between the objects counts.
  const Pose holder = _body->gameObject().pose();
  const Quat intoBody = Inverse(holder.rotation);
  // Without rotation, a holder at x = 5 and a shape at x = 7 give an offset of 2; a body already
  // at 5.3 then puts the fixture at 7.3.
  _poseInBody = {intoBody * (pose.position - holder.position), intoBody * pose.rotation};
  FollowBody();
}

void Fixture::FollowBody() {
  const Pose& body = _body->pose();
  Place(
      {body.position + body.rotation * _poseInBody.position, body.rotation * _poseInBody.rotation});
}

void Fixture::Place(const Pose& pose) {
  _pose = pose;
  _staticObject.setWorldTransform(ToBullet(pose));
  // transform() reads the static object, so that has to be set first, even for a fixture on a
  // body.
  _shape->bullet().getAabb(transform(), _volume.tMins(), _volume.tMaxs());
}

btCollisionObject& Fixture::collisionObject() {
  return _body != nullptr ? _body->bullet() : _staticObject;
}

Separation Fixture::SeparationOf(Vec3 point) const {
  const Separation local = _shape->SeparationOf(FromBullet(transform().invXform(ToBullet(point))));
  return {local.distance, FromBullet(transform().getBasis() * ToBullet(local.normal))};
}

// A convex shape lies wholly behind the tangent plane at its nearest point, so the ray can advance
// to that plane. On a flat face that is the hit itself.
std::optional<RaycastHit> Fixture::Raycast(const Ray& ray, float maxDistance) const {
  Separation separation = SeparationOf(ray.origin);
  // A ray that starts inside the shape does not hit it.
  if (separation.distance < 0) return std::nullopt;
  float distance = 0;
  for (int i = 0; i < kMostRaySteps; ++i) {
    // How much of each unit travelled closes on the plane, given a direction of unit length: 3
    // away with an approach of 0.5 means advancing by 6. At zero or less the ray cannot reach the
    // plane, nor the shape behind it.
    const float approach = -Dot(separation.normal, ray.direction);
    if (approach <= 0) break;
    distance += separation.distance / approach;
    if (distance > maxDistance) break;
    const Vec3 point = ray.origin + ray.direction * distance;
    separation = SeparationOf(point);
    if (separation.distance < kRayTolerance) {
      return RaycastHit{&_collider, point, separation.normal, distance};
    }
  }
  return std::nullopt;
}

bool Fixture::Ignores(const Fixture& other) const {
  return std::find(_ignored.begin(), _ignored.end(), Ref<Collider>(other._collider)) !=
         _ignored.end();
}

void Fixture::SetIgnored(const Fixture& other, bool ignored) {
  // The old entry goes first, along with those whose collider is gone, so ignoring the same one
  // twice leaves a single entry.
  std::erase_if(_ignored, [&other](const Ref<Collider>& entry) {
    return !entry || entry.get() == &other._collider;
  });
  if (ignored) _ignored.emplace_back(other._collider);
}

}  // namespace clamber::physics
