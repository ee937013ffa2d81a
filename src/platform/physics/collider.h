// The shape that an object has for physics. A collider belongs to the nearest RigidBody on its own
// object or an ancestor; without one it is static, which costs nothing until its object moves.
// Its size is in the object's space, so it follows the object's scale.
//
// A solid collider blocks dynamic bodies; a trigger only reports what overlaps it (see contact.h).
// SetEnabled switches either off. The config is read once, when the collider is first used.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace clamber {

class RigidBody;

namespace physics {
class Fixture;
}  // namespace physics

class Collider : public Component {
 public:
  ~Collider() override;

  [[nodiscard]] bool isTrigger() const;

  /// Null for a static collider.
  [[nodiscard]] RigidBody* attachedBody() const;

  /// In world space. Like ClosestPoint, it works whether or not the collider is enabled.
  [[nodiscard]] Bounds bounds() const;

  /// The point of the collider that is nearest to `point`: `point` itself if that is inside.
  [[nodiscard]] Vec3 ClosestPoint(Vec3 point) const;

  /// The simulation's side of this collider, for the platform only.
  [[nodiscard]] physics::Fixture& fixture() const;

 protected:
  Collider();

 private:
  [[nodiscard]] virtual std::unique_ptr<physics::Fixture> MakeFixture() = 0;

  void OnEnable() final;
  void OnDisable() final;
  void OnMoved() final;
  void OnParentChanged() final;

  mutable std::unique_ptr<physics::Fixture> _fixture;
};

class SphereCollider final : public Collider {
 public:
  struct Config {
    float radius = 0.5F;
    Vec3 center;
    bool isTrigger = false;
  } config;

 private:
  std::unique_ptr<physics::Fixture> MakeFixture() override;
};

class BoxCollider final : public Collider {
 public:
  struct Config {
    Vec3 size{1};
    Vec3 center;
    bool isTrigger = false;
  } config;

 private:
  std::unique_ptr<physics::Fixture> MakeFixture() override;
};

/// Stands along the object's y axis.
class CapsuleCollider final : public Collider {
 public:
  struct Config {
    float radius = 0.5F;
    float height = 2;  ///< From tip to tip.
    Vec3 center;
    bool isTrigger = false;
  } config;

 private:
  std::unique_ptr<physics::Fixture> MakeFixture() override;
};

/// The convex hull of a cloud of points, which must not all lie in one plane.
class ConvexCollider final : public Collider {
 public:
  struct Config {
    std::vector<Vec3> points;
    bool isTrigger = false;
  } config;

 private:
  std::unique_ptr<physics::Fixture> MakeFixture() override;
};

}  // namespace clamber
