#include "platform/physics/internal/prism_contact.h"

#include <array>
#include <limits>
#include <optional>

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "platform/physics/internal/body.h"
#include "platform/physics/internal/bullet_math.h"
#include "platform/physics/internal/fixture.h"

namespace clamber::physics {
namespace {

constexpr float kUprightTolerance = 1e-4F;
/// How much deeper the second outline's axis must be before its edge is taken as the face, so
/// that two near ties don't swap from step to step.
constexpr float kFaceBias = 5e-4F;

using Placed = PrismContact::Placed;

/// Whether contacts can only push it within the plane: it can neither tip nor move along z. Bodies
/// that are not dynamic go where they are told.
bool StaysInPlane(const Fixture& fixture) {
  const Body* body = fixture.body();
  if (body == nullptr || !body->isDynamic()) return true;
  const btVector3& turns = body->bullet().getAngularFactor();
  return turns.x() == 0 && turns.y() == 0 && body->bullet().getLinearFactor().z() == 0;
}

/// False unless the fixture is an upright prism that stays in its plane.
bool Place(const Fixture& fixture, Placed& placed) {
  const std::optional<Prism> prism = fixture.shape().prism();
  const btTransform& transform = fixture.transform();
  if (!prism || transform.getBasis().getColumn(2).z() < 1 - kUprightTolerance ||
      !StaysInPlane(fixture)) {
    return false;
  }
  placed.nearZ = prism->nearZ + transform.getOrigin().z();
  placed.farZ = prism->farZ + transform.getOrigin().z();
  placed.radius = prism->radius;
  placed.corners.clear();
  for (const Vec2& local : prism->outline) {
    const btVector3 world = transform * btVector3(local.x, local.y, 0);
    placed.corners.emplace_back(world.x(), world.y());
  }
  placed.normals.clear();
  for (int i = 0; i < placed.count(); ++i) {
    const Vec2 along = placed.Corner(i + 1) - placed.Corner(i);
    placed.normals.push_back(glm::normalize(Vec2(along.y, -along.x)));
  }
  return true;
}

struct Axis {
  int edge = 0;
  float separation = 0;
};

/// The edge of `from` along whose normal the other lies farthest out, or the first that has it
/// farther out than `apart`.
Axis DeepestAxis(const Placed& from, const Placed& other, float apart) {
  Axis best{.separation = std::numeric_limits<float>::lowest()};
  for (int i = 0; i < from.count(); ++i) {
    const Vec2 normal = from.Normal(i);
    const float offset = glm::dot(normal, from.Corner(i));
    float nearest = std::numeric_limits<float>::max();
    for (const Vec2& corner : other.corners) {
      nearest = std::min(nearest, glm::dot(normal, corner) - offset);
      if (nearest <= best.separation) break;  // This edge is not the one.
    }
    if (nearest > best.separation) best = {i, nearest};
    if (best.separation > apart) break;
  }
  return best;
}

/// The edge of `outline` that faces most against `normal`.
int FacingEdge(const Placed& outline, Vec2 normal) {
  int facing = 0;
  float least = std::numeric_limits<float>::max();
  for (int i = 0; i < outline.count(); ++i) {
    const float facingness = glm::dot(outline.Normal(i), normal);
    if (facingness < least) {
      least = facingness;
      facing = i;
    }
  }
  return facing;
}

/// What of the segment lies on the inner side of the line `glm::dot(normal, x) = offset`.
int Clip(std::array<Vec2, 2>& segment, Vec2 normal, float offset) {
  const float first = glm::dot(normal, segment[0]) - offset;
  const float second = glm::dot(normal, segment[1]) - offset;
  if (first > 0 && second > 0) return 0;
  if (first > 0) segment[0] += (segment[1] - segment[0]) * (first / (first - second));
  if (second > 0) segment[1] += (segment[0] - segment[1]) * (second / (second - first));
  return 2;
}

}  // namespace

PrismContact::Footing PrismContact::Meet(const Placed& a, const Placed& b, float reach) {
  Footing footing;
  const float radii = a.radius + b.radius;
  const Axis axisA = DeepestAxis(a, b, reach + radii);
  if (axisA.separation > reach + radii) return footing;
  const Axis axisB = DeepestAxis(b, a, reach + radii);
  if (axisB.separation > reach + radii) return footing;

  const bool faceOnB = axisB.separation > axisA.separation + kFaceBias;
  const Placed& face = faceOnB ? b : a;
  const Placed& other = faceOnB ? a : b;
  const int edge = faceOnB ? axisB.edge : axisA.edge;
  const Vec2 normal = face.Normal(edge);
  const Vec2 start = face.Corner(edge);
  const Vec2 end = face.Corner(edge + 1);
  const Vec2 along = glm::normalize(end - start);
  const int meeting = FacingEdge(other, normal);
  std::array<Vec2, 2> points{other.Corner(meeting), other.Corner(meeting + 1)};
  if (Clip(points, -along, -glm::dot(along, start)) == 0 ||
      Clip(points, along, glm::dot(along, end)) == 0) {
    return footing;
  }

  // Bullet wants the normal pointing from b to a, and the point on b's surface.
  footing.normalOnB = faceOnB ? normal : -normal;
  for (const Vec2& point : points) {
    const float height = glm::dot(normal, point - start);
    const float depth = height - radii;
    if (depth > reach) continue;
    const Vec2 onFace = point - normal * height;
    const auto i = static_cast<std::size_t>(footing.count++);
    footing.onB[i] = faceOnB ? onFace + normal * b.radius : point - normal * b.radius;
    footing.depths[i] = depth;
  }
  return footing;
}

bool PrismContact::Collide(const Fixture& a, const Fixture& b, float reach,
                           btManifoldResult& result) {
  if (!Place(a, _a) || !Place(b, _b)) return false;
  const float nearZ = std::max(_a.nearZ, _b.nearZ);
  const float farZ = std::min(_a.farZ, _b.farZ);
  if (nearZ > farZ) return false;

  const Footing footing = Meet(_a, _b, reach);
  const float z = (nearZ + farZ) / 2;
  const btVector3 normal(footing.normalOnB.x, footing.normalOnB.y, 0);
  for (int i = 0; i < footing.count; ++i) {
    const auto point = static_cast<std::size_t>(i);
    result.addContactPoint(normal, btVector3(footing.onB[point].x, footing.onB[point].y, z),
                           footing.depths[point]);
  }
  return true;
}

}  // namespace clamber::physics
