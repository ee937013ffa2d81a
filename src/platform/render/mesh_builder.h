// Composes a model from coloured shapes. Each shape is centred on its part's origin; round ones
// stand along y, flat ones lie in the xy plane and face the side-view camera.
//
//     MeshPtr Mushroom() {
//       return CachedMesh("mushroom", [](MeshBuilder& mesh) {
//         mesh.Cylinder(0.2F, 0.6F, {.at = {0, 0.3F, 0}, .color = kCream});
//         mesh.Dome(0.5F, {.at = {0, 0.6F, 0}, .scale = {1, 0.7F, 1}, .color = kRed});
//       });
//     }
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/render/mesh.h"

namespace clamber {

/// Where a shape goes and what it looks like.
struct Part {
  Vec3 at;
  Vec3 turn;  ///< Euler angles.
  Vec3 scale{1};
  Color color;
  float glow = 0;  ///< 1 for lamps and the like, which take no shading.
  int sides = 0;   ///< Segments around a round shape; 0 chooses by its size.
};

/// The turn that lays a round shape's axis along z, with its top towards the side-view camera.
inline constexpr Vec3 kFacingCamera{-90, 0, 0};
/// The turn that lays a flat shape on the ground, face up, with its y along z.
inline constexpr Vec3 kFacingUp{90, 0, 0};

class MeshBuilder {
 public:
  /// 12 triangles.
  void Box(Vec3 size, const Part& part = {});
  /// Edges cut by `bevel` and shaded as if round. 44 triangles.
  void BevelBox(Vec3 size, float bevel, const Part& part = {});
  /// Edges rounded with `radius`, for shapes whose outline has to be soft too. 188 triangles.
  void RoundedBox(Vec3 size, float radius, const Part& part = {});

  /// Scale it for an ellipsoid.
  void Sphere(float radius, const Part& part = {});
  /// The upper half of a sphere, closed below.
  void Dome(float radius, const Part& part = {});
  void Cylinder(float radius, float height, const Part& part = {});
  void BevelCylinder(float radius, float height, float bevel, const Part& part = {});
  void Cone(float radius, float height, const Part& part = {});
  /// A cylinder with another radius at each end.
  void Taper(float bottomRadius, float topRadius, float height, const Part& part = {});
  /// `height` includes the caps.
  void Capsule(float radius, float height, const Part& part = {});
  /// A ring around y. `radius` is measured to the middle of the tube.
  void Torus(float radius, float tubeRadius, const Part& part = {});
  /// Spins a profile of (radius, y), listed from the bottom up, around y. Sharp corners stay sharp.
  void Lathe(const std::vector<Vec2>& profile, const Part& part = {});

  /// A simple polygon, wound either way, given `depth` along z. Its rims are cut by `bevel`.
  void Extrude(const std::vector<Vec2>& outline, float depth, float bevel, const Part& part = {});
  /// One-sided flat shapes.
  void Polygon(const std::vector<Vec2>& outline, const Part& part = {});
  void Quad(Vec2 size, const Part& part = {});
  void Disc(float radius, const Part& part = {});

  /// A round-ended hose on a smooth curve through `points`; straight if there are two.
  void Tube(const std::vector<Vec3>& points, float radius, const Part& part = {});
  void TaperedTube(const std::vector<Vec3>& points, float startRadius, float endRadius,
                   const Part& part = {});

  /// Another mesh, tinted by the part's colour.
  void Append(const Mesh& mesh, const Part& part = {});
  /// Places, as one, all that `build` adds.
  void Group(const Part& part, const std::function<void()>& build);
  /// Adds all that `build` adds twice: as it is, and mirrored in x.
  void Mirrored(const std::function<void()>& build);

  /// Leaves the builder empty. Texture coordinates are in model units, projected along the axis
  /// that each vertex faces most.
  std::shared_ptr<Mesh> Build();

 private:
  /// Where a shape begins in the two lists.
  struct Mark {
    std::size_t vertex;
    std::size_t index;
  };
  struct ProfilePoint {
    Vec2 position;
    Vec2 normal;
  };

  /// As few as keep a shape of that radius looking round, unless the part says how many.
  static int SidesFor(float radius, const Part& part);

  [[nodiscard]] Mark Here() const { return {_vertices.size(), _indices.size()}; }
  Mesh::Index AddVertex(Vec3 position, Vec3 normal);
  /// Winds the triangle to agree with its normals, and drops it if it has no area.
  void AddTriangle(Mesh::Index a, Mesh::Index b, Mesh::Index c);
  void AddQuad(Mesh::Index a, Mesh::Index b, Mesh::Index c, Mesh::Index d);
  void AddFace(const std::vector<Vec2>& outline, float z, Vec3 normal);
  void AddSoftBox(Vec3 size, float radius, int steps, const Part& part);
  void Spin(const std::vector<ProfilePoint>& profile, int sides, const Part& part);
  void Place(Mark from, const Part& part);

  std::vector<Vertex> _vertices;
  std::vector<Mesh::Index> _indices;
};

/// The run's one mesh of that name, built on first use. Objects that share a mesh are drawn
/// together, so put a shape's size in its key rather than building it anew for each.
MeshPtr CachedMesh(std::string_view key, const std::function<void(MeshBuilder&)>& build);

}  // namespace clamber
