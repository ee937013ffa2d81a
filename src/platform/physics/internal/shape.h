// The geometry of a collider, in its own space. Bullet's side of it serves pairs of shapes. For
// points, and so for spheres, rays and rope particles, it has an exact distance function, because
// Bullet's iterative tests round off corners and can miss a large face by more than a limb's size.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/core/math.h"

class btConvexShape;

namespace clamber::physics {

/// A straight prism along the shape's z axis: an outline in x and y, anticlockwise, swept from
/// `nearZ` to `farZ` and grown all round by `radius`.
struct Prism {
  std::span<const Vec2> outline;
  float nearZ = 0;
  float farZ = 0;
  float radius = 0;
};

/// Where a point is in relation to the nearest part of a surface.
struct Separation {
  float distance = 0;  ///< Negative inside.
  Vec3 normal;         ///< Outwards.
};

class Shape {
 public:
  static std::unique_ptr<Shape> Sphere(float radius);
  static std::unique_ptr<Shape> Box(Vec3 size);
  static std::unique_ptr<Shape> Capsule(float radius, float height);
  static std::unique_ptr<Shape> Hull(std::span<const Vec3> points);

  virtual ~Shape() = default;

  /// Must be called before anything else. Every component is positive.
  virtual void SetScale(Vec3 scale) = 0;

  [[nodiscard]] virtual Separation SeparationOf(Vec3 point) const = 0;
  [[nodiscard]] virtual btConvexShape& bullet() = 0;
  /// None unless the shape is such a prism, as walls, boxes and planks are.
  [[nodiscard]] virtual std::optional<Prism> prism() const { return std::nullopt; }
  /// None unless the shape is a sphere.
  [[nodiscard]] virtual std::optional<float> sphereRadius() const { return std::nullopt; }
};

}  // namespace clamber::physics
