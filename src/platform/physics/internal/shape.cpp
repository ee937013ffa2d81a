/*
 * Gives spheres, boxes, capsules and hulls two views of one scaled surface: a Bullet shape for
 * pairs and an exact signed distance for points. The constructors keep unscaled measurements, and
 * SetScale derives from them what the queries read, so one scale never builds on the last. Boxes,
 * and hulls whose faces allow it, also hand out their outline along z as a prism. That outline is
 * a view into the shape's own storage, which the next SetScale rewrites.
 */
#include "platform/physics/internal/shape.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <LinearMath/btConvexHullComputer.h>

#include "platform/core/errors.h"
#include "platform/physics/internal/bullet_math.h"

namespace clamber::physics {
namespace {

/// From the surface that lies `radius` around a core, for a point that is `offset` from the core.
Separation AroundCore(Vec3 offset, float radius) {
  const float length = Length(offset);
  // On the core itself no direction is nearest, so up is used and nothing is divided by zero. With
  // radius 0.5, an offset of (0, 2, 0) gives distance 1.5.
  return {length - radius, length > 0 ? offset / length : kUp};
}

class SphereShape final : public Shape {
 public:
  explicit SphereShape(float radius) : _unscaledRadius(radius) {}

  void SetScale(Vec3 scale) override {
    // The result has to stay round, so the largest component decides: radius 0.5 under a scale of
    // (1, 3, 2) becomes 1.5.
    _radius = _unscaledRadius * std::max({scale.x, scale.y, scale.z});
    _bullet.setUnscaledRadius(_radius);
  }
  [[nodiscard]] Separation SeparationOf(Vec3 point) const override {
    return AroundCore(point, _radius);
  }
  btConvexShape& bullet() override { return _bullet; }
  [[nodiscard]] std::optional<float> sphereRadius() const override { return _radius; }

 private:
  float _unscaledRadius;
  float _radius = 0;
  btSphereShape _bullet{1};
};

class BoxShape final : public Shape {
 public:
  explicit BoxShape(Vec3 size) : _size(size) {}

  void SetScale(Vec3 scale) override {
    _extents = _size * scale / 2.0F;
    _bullet = btBoxShape(ToBullet(_extents));
    _outline = {Vec2(-_extents.x, -_extents.y), Vec2(_extents.x, -_extents.y),
                Vec2(_extents.x, _extents.y), Vec2(-_extents.x, _extents.y)};
  }

  [[nodiscard]] std::optional<Prism> prism() const override {
    return Prism{.outline = _outline, .nearZ = -_extents.z, .farZ = _extents.z};
  }

  [[nodiscard]] Separation SeparationOf(Vec3 point) const override {
    // Runs from the nearest point of the box, be it on a face, edge or corner, and is zero for a
    // point inside or on the surface.
    const Vec3 outside = point - glm::clamp(point, -_extents, _extents);
    if (SqrLength(outside) > 0) return AroundCore(outside, 0);
    // Inside, each component is minus the distance to the nearer face on that axis, so the largest
    // marks the nearest face. Half extents (2, 1, 3) and the point (1.5, 0.2, 0) give (-0.5, -0.8,
    // -3): distance -0.5, normal (1, 0, 0).
    const Vec3 beyond = glm::abs(point) - _extents;
    int axis = beyond.y > beyond.x ? 1 : 0;
    if (beyond.z > beyond[axis]) axis = 2;
    Separation separation{.distance = beyond[axis]};
    separation.normal[axis] = Sign(point[axis]);
    return separation;
  }

  btConvexShape& bullet() override { return _bullet; }

 private:
  Vec3 _size;
  Vec3 _extents;
  std::array<Vec2, 4> _outline;
  btBoxShape _bullet{btVector3(1, 1, 1)};
};

class CapsuleShape final : public Shape {
 public:
  CapsuleShape(float radius, float height) : _unscaledRadius(radius), _unscaledHeight(height) {}

  void SetScale(Vec3 scale) override {
    _radius = _unscaledRadius * std::max(scale.x, scale.z);
    // The height includes both caps, and the core joins their centres: radius 0.5 and height 2
    // leave 0.5 here, and Bullet is given the full 1. A capsule no taller than its caps becomes a
    // sphere.
    _halfCore = std::max(_unscaledHeight * scale.y / 2 - _radius, 0.0F);
    _bullet = btCapsuleShape(_radius, _halfCore * 2);
  }
  [[nodiscard]] Separation SeparationOf(Vec3 point) const override {
    return AroundCore(point - kUp * Clamp(point.y, -_halfCore, _halfCore), _radius);
  }
  btConvexShape& bullet() override { return _bullet; }

 private:
  float _unscaledRadius;
  float _unscaledHeight;
  float _radius = 0;
  float _halfCore = 0;
  btCapsuleShape _bullet{1, 1};
};

class HullShape final : public Shape {
 public:
  explicit HullShape(std::span<const Vec3> points) {
    btConvexHullComputer hull;
    if (!points.empty()) {
      hull.compute(&points[0].x, sizeof(Vec3), static_cast<int>(points.size()), 0, 0);
    }
    // No solid has fewer faces than a tetrahedron's four. An empty span skips the computation, has
    // no faces and so ends up here too.
    if (hull.faces.size() < 4) throw ArgumentError("A convex collider needs a volume");

    // The computer's own vertices are snapped to a grid.
    for (int i = 0; i < hull.vertices.size(); ++i) {
      _vertices.push_back(points[hull.original_vertex_index[i]]);
      // False puts off the bounds, which setLocalScaling works out once for all points in
      // SetScale.
      _bullet.addPoint(ToBullet(_vertices.back()), false);
    }
    for (int i = 0; i < hull.edges.size(); ++i) {
      const int from = hull.edges[i].getSourceVertex();
      const int to = hull.edges[i].getTargetVertex();
      // The computer holds each edge once in either direction, and this keeps one of the two.
      if (from < to) _edges.push_back({_vertices[from], _vertices[to]});
    }
    for (int i = 0; i < hull.faces.size(); ++i) AddFace(hull.edges[hull.faces[i]]);
    _bullet.setMargin(kMargin);
    if (IsUpright()) _unscaledOutline = OutlineOf(_vertices);
    if (_unscaledOutline.size() < 3) _unscaledOutline.clear();
  }

  void SetScale(Vec3 scale) override {
    _scale = scale;
    _bullet.setLocalScaling(ToBullet(scale));
    for (Face& face : _faces) {
      // Dividing by the scale keeps the normal square to the stretched face: under (2, 1, 1), the
      // direction (1, 1, 0) becomes that of (0.5, 1, 0).
      face.normal = glm::normalize(face.unscaledNormal / scale);
      face.offset = std::numeric_limits<float>::lowest();
      for (const Vec3& vertex : _vertices) {
        face.offset = std::max(face.offset, Dot(face.normal, vertex * scale));
      }
    }
    _outline.clear();
    for (const Vec2& corner : _unscaledOutline) _outline.push_back(corner * Vec2(scale));
    _nearZ = std::numeric_limits<float>::max();
    _farZ = std::numeric_limits<float>::lowest();
    for (const Vec3& vertex : _vertices) {
      _nearZ = std::min(_nearZ, vertex.z * scale.z);
      _farZ = std::max(_farZ, vertex.z * scale.z);
    }
  }

  [[nodiscard]] std::optional<Prism> prism() const override {
    if (_outline.empty()) return std::nullopt;
    // Bullet adds its margin outside the hull's corners, so the prism grows by as much to match
    // what Bullet collides.
    return Prism{.outline = _outline, .nearZ = _nearZ, .farZ = _farZ, .radius = kMargin};
  }

  [[nodiscard]] Separation SeparationOf(Vec3 point) const override {
    const Separation fromFace = FromFarthestFace(point);
    const Vec3 foot = point - fromFace.normal * fromFace.distance;
    // Inside, the least negative face distance is the answer. Outside, it is so only if the foot
    // of the perpendicular lands on the hull; otherwise the nearest point is on an edge. For a
    // cube of half size 1 and the point (2, 2, 0), the foot (1, 2, 0) is still 1 outside another
    // face, and the edge through (1, 1, 0) gives 1.41.
    if (fromFace.distance <= 0 || FromFarthestFace(foot).distance < kOnFace) return fromFace;

    Vec3 shortest(std::numeric_limits<float>::infinity());
    for (const Edge& edge : _edges) {
      const Vec3 along = (edge.to - edge.from) * _scale;
      const Vec3 fromStart = point - edge.from * _scale;
      const Vec3 offset = fromStart - along * Clamp01(Dot(fromStart, along) / SqrLength(along));
      if (SqrLength(offset) < SqrLength(shortest)) shortest = offset;
    }
    return AroundCore(shortest, 0);
  }

  btConvexShape& bullet() override { return _bullet; }

 private:
  static constexpr float kMargin = 0.01F;  ///< Bullet grows a hull by this.
  static constexpr float kOnFace = 1e-4F;
  static constexpr float kSquare = 1e-4F;

  struct Edge {
    Vec3 from;
    Vec3 to;
  };

  struct Face {
    Vec3 unscaledNormal;
    Vec3 normal;
    float offset = 0;
  };

  void AddFace(const btConvexHullComputer::Edge& first) {
    const Vec3 corner = _vertices[first.getSourceVertex()];
    Vec3 area;
    // A fan of triangles from `corner`, whose cross products add up to a vector square to the face
    // and twice its area long. The first edge is passed over because its triangle is empty.
    for (const auto* edge = first.getNextEdgeOfFace(); edge != &first;
         edge = edge->getNextEdgeOfFace()) {
      area += Cross(_vertices[edge->getSourceVertex()] - corner,
                    _vertices[edge->getTargetVertex()] - corner);
    }
    if (SqrLength(area) > 0) _faces.push_back({.unscaledNormal = area});
  }

  /// Every face either faces along z or stands square to it.
  [[nodiscard]] bool IsUpright() const {
    return std::ranges::all_of(_faces, [](const Face& face) {
      const Vec3 normal = glm::normalize(face.unscaledNormal);
      return std::abs(normal.z) < kSquare || std::abs(normal.z) > 1 - kSquare;
    });
  }

  /// The convex outline of the corners seen along z, anticlockwise, by Andrew's monotone chain.
  static std::vector<Vec2> OutlineOf(std::span<const Vec3> corners) {
    std::vector<Vec2> points;
    for (const Vec3& corner : corners) points.emplace_back(corner.x, corner.y);
    std::ranges::sort(points, [](Vec2 p, Vec2 q) { return p.x != q.x ? p.x < q.x : p.y < q.y; });
    // Only strict left turns count, which drops points in line and the duplicates that a prism's
    // two ends make when seen along z.
    const auto turnsLeft = [](Vec2 o, Vec2 p, Vec2 q) {
      return (p.x - o.x) * (q.y - o.y) - (p.y - o.y) * (q.x - o.x) > 0;
    };
    std::vector<Vec2> outline(points.size() * 2);
    std::size_t count = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {  // The lower half, then the upper.
      while (count >= 2 && !turnsLeft(outline[count - 2], outline[count - 1], points[i])) --count;
      outline[count++] = points[i];
    }
    // `lower` keeps the way back from popping the end of the lower half. For a unit square that
    // half is (0, 0), (1, 0), (1, 1); then (1, 0) is pushed, gives way to (0, 1), and (0, 0)
    // closes the ring.
    for (std::size_t i = points.size() - 1, lower = count + 1; i-- > 0;) {
      while (count >= lower && !turnsLeft(outline[count - 2], outline[count - 1], points[i])) {
        --count;
      }
      outline[count++] = points[i];
    }
    outline.resize(count - 1);  // The last is the first again.
    return outline;
  }

  [[nodiscard]] Separation FromFarthestFace(Vec3 point) const {
    Separation farthest{.distance = std::numeric_limits<float>::lowest()};
    for (const Face& face : _faces) {
      const float distance = Dot(face.normal, point) - face.offset;
      if (distance > farthest.distance) farthest = {distance, face.normal};
    }
    return farthest;
  }

  std::vector<Vec3> _vertices;
  std::vector<Edge> _edges;
  std::vector<Face> _faces;
  std::vector<Vec2> _unscaledOutline;  ///< Empty unless the hull is an upright prism.
  std::vector<Vec2> _outline;
  float _nearZ = 0;
  float _farZ = 0;
  Vec3 _scale{1};
  btConvexHullShape _bullet;
};

}  // namespace

std::unique_ptr<Shape> Shape::Sphere(float radius) { return std::make_unique<SphereShape>(radius); }
std::unique_ptr<Shape> Shape::Box(Vec3 size) { return std::make_unique<BoxShape>(size); }
std::unique_ptr<Shape> Shape::Capsule(float radius, float height) {
  return std::make_unique<CapsuleShape>(radius, height);
}
std::unique_ptr<Shape> Shape::Hull(std::span<const Vec3> points) {
  return std::make_unique<HullShape>(points);
}

}  // namespace clamber::physics
