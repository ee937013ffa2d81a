// A collider as the simulation sees it: a shape with a place in the world.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include "platform/physics/internal/shape.h"
#include "platform/physics/physics.h"

namespace clamber::physics {

class Body;

class Fixture {
 public:
  Fixture(Collider& collider, std::unique_ptr<Shape> shape, Vec3 center, bool isTrigger);

  [[nodiscard]] Collider& collider() const { return _collider; }
  [[nodiscard]] Shape& shape() const { return *_shape; }
  [[nodiscard]] bool isTrigger() const { return _isTrigger; }
  [[nodiscard]] int layer() const { return _collider.gameObject().layer(); }
  /// Grows with each fixture made, which gives contacts and query results a repeatable order.
  [[nodiscard]] std::uint64_t id() const { return _id; }

  [[nodiscard]] Body* body() const { return _body; }
  [[nodiscard]] bool isDynamic() const;
  /// Starts a new `era`, in which the fixture's contacts begin afresh. Null for static.
  void AttachTo(Body* body);
  [[nodiscard]] std::uint32_t era() const { return _era; }

  /// Takes over the size and the place of the scene object.
  void FollowObject();
  void FollowBody();

  /// Of the shape's origin: in the world, and in the space of the body.
  [[nodiscard]] const Pose& pose() const { return _pose; }
  [[nodiscard]] const Pose& poseInBody() const { return _poseInBody; }
  [[nodiscard]] const btTransform& transform() const { return _staticObject.getWorldTransform(); }
  [[nodiscard]] const btDbvtVolume& volume() const { return _volume; }

  /// What a contact with this fixture acts on.
  [[nodiscard]] btCollisionObject& collisionObject();

  // In world space.
  [[nodiscard]] Separation SeparationOf(Vec3 point) const;
  [[nodiscard]] std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

  [[nodiscard]] bool Ignores(const Fixture& other) const;
  void SetIgnored(const Fixture& other, bool ignored);

  btDbvtNode* leaf = nullptr;  ///< In the broad phase, for as long as the collider is enabled.
  bool moved = false;          ///< Queued to follow its object.

 private:
  void Place(const Pose& pose);

  Collider& _collider;
  std::unique_ptr<Shape> _shape;
  Vec3 _center;
  bool _isTrigger;
  std::uint64_t _id;
  std::uint32_t _era = 0;
  Body* _body = nullptr;
  std::vector<Ref<Collider>> _ignored;

  Vec3 _scale;
  Pose _poseInBody;
  Pose _pose;
  btDbvtVolume _volume;
  btCollisionObject _staticObject;
};

}  // namespace clamber::physics
