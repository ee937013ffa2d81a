/*
 * Checks that built meshes are closed, face outwards and have the right size, that outlines are
 * triangulated without gaps or overlaps, and that meshes are cached and kept consistent. Volume
 * and NormalsAgainstTheirTriangle work together on each solid: the first goes by the winding of
 * the triangles, the second compares that winding with the stored normals.
 */
#include "platform/render/mesh_builder.h"

#include "platform/render/outline.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using MeshBuilderTest = AppTest;

/// Right only for a closed mesh whose triangles all face outwards; measured from off-centre so that
/// a missing face shows.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.indices().size(); i += 3) {
    const auto corner = [&](int n) {
      return mesh.vertices()[mesh.indices()[i + n]].position + Vec3(3, 4, 5);
    };
    // The signed volume of the tetrahedron between the triangle and the origin. Triangles facing
    // the origin count negative, so on a closed mesh the space outside it cancels out.
    volume += Dot(corner(0), Cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

int NormalsAgainstTheirTriangle(const Mesh& mesh) {
  int count = 0;
  for (std::size_t i = 0; i < mesh.indices().size(); i += 3) {
    const Vertex& a = mesh.vertices()[mesh.indices()[i]];
    const Vertex& b = mesh.vertices()[mesh.indices()[i + 1]];
    const Vertex& c = mesh.vertices()[mesh.indices()[i + 2]];
    const Vec3 facing = Cross(b.position - a.position, c.position - a.position);
    // A triangle without area has a zero cross product and is counted too.
    if (Dot(facing, a.normal + b.normal + c.normal) <= 0) ++count;
  }
  return count;
}

TEST_F(MeshBuilderTest, SolidsAreClosedFaceOutwardsAndHaveTheirSize) {
  // A 64-sided polygon has about 0.2% less area than its circle, well within the 1.5% allowed
  // below.
  const Part fine{.sides = 64};
  // Runs clockwise on purpose: the extrusion must face outwards whichever way its outline turns.
  const std::vector<Vec2> clockwiseEll{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  const Vec3 box(1, 2, 3);
  const float ball = 4 * kPi / 3;
  const struct {
    const char* name;
    std::function<void(MeshBuilder&)> build;
    Vec3 size;
    float volume;
  } cases[] = {
      {"box", [&](auto& m) { m.Box(box); }, box, 6},
      {"bevel box", [&](auto& m) { m.BevelBox(box, 0.1F); }, box, 5.89F},
      {"rounded box", [&](auto& m) { m.RoundedBox(box, 0.1F); }, box, 5.94F},
      {"sphere", [&](auto& m) { m.Sphere(1, fine); }, Vec3(2), ball},
      {"dome", [&](auto& m) { m.Dome(1, fine); }, {2, 1, 2}, ball / 2},
      {"cylinder", [&](auto& m) { m.BevelCylinder(1, 3, 0.02F, fine); }, {2, 3, 2}, 3 * kPi},
      {"cone", [&](auto& m) { m.Cone(1, 3, fine); }, {2, 3, 2}, kPi},
      {"capsule", [&](auto& m) { m.Capsule(1, 3, fine); }, {2, 3, 2}, ball + kPi},
      {"torus", [&](auto& m) { m.Torus(3, 1.2F, fine); }, {8.4F, 2.4F, 8.4F}, 84.3F},
      {"lathe",
       [&](auto& m) {
         m.Lathe({{0, 0}, {1, 0}, {1, 1}, {0, 1}}, fine);
       },
       {2, 1, 2},
       kPi},
      {"concave", [&](auto& m) { m.Extrude(clockwiseEll, 1, 0.02F); }, {2, 2, 1}, 3},
      {"tube",
       [&](auto& m) {
         m.Tube({{}, {20, 0, 0}}, 1, fine);
       },
       {22, 2, 2},
       20 * kPi + ball},
      {"turned", [&](auto& m) { m.Box(box, {.turn = kFacingUp}); }, {1, 3, 2}, 6},
      {"mirrored",
       [&](auto& m) { m.Mirrored([&] { m.Box(box, {.at = kRight}); }); },
       {3, 2, 3},
       12},
  };
  for (const auto& shape : cases) {
    SCOPED_TRACE(shape.name);
    const MeshPtr mesh = CachedMesh(shape.name, shape.build);
    EXPECT_NEAR(Volume(*mesh), shape.volume, shape.volume * 0.015F);
    EXPECT_LT(Distance(mesh->bounds().size(), shape.size), 0.02F);
    EXPECT_EQ(NormalsAgainstTheirTriangle(*mesh), 0);
  }
}

TEST_F(MeshBuilderTest, TrianglesCoverAnOutlineExactlyEvenIfItIsAwkward) {
  // In order: a star with inward corners, a notched shape with a point in the middle of a straight
  // edge, a rectangle rounded by more than its size, a line without area, and nothing at all.
  const std::vector<std::vector<Vec2>> outlines{
      StarOutline(7, 2, 0.4F),
      {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {1, 0.5F}, {0, 2}},
      RoundCorners(RectangleOutline({1, 1}), 5),
      {{0, 0}, {1, 1}, {2, 2}},
      {},
  };
  for (const auto& outline : outlines) {
    float covered = 0;
    for (const auto& [a, b, c] : Triangulate(outline)) {
      // Areas are summed without their sign, so overlapping triangles or ones outside the outline
      // make the sum too large instead of cancelling out.
      covered += std::abs(SignedArea({outline[a], outline[b], outline[c]}));
    }
    EXPECT_NEAR(covered, std::abs(SignedArea(outline)), 1e-4F);
  }
}

TEST_F(MeshBuilderTest, ACachedMeshIsBuiltOnceARun) {
  int builds = 0;
  const auto get = [&] { return CachedMesh("cube", [&](MeshBuilder&) { ++builds; }); };
  EXPECT_EQ(get(), get());
  // A restart empties the cache, so the next request builds again: two builds for three requests.
  Restart();
  get();
  EXPECT_EQ(builds, 2);
}

TEST(MeshTest, FollowsEditsAndRefusesBrokenTriangles) {
  Mesh mesh({{.position = {0, 0, 0}}, {.position = kForward}, {.position = kRight}}, {0, 1, 2});
  mesh.RecalculateNormals();
  EXPECT_EQ(mesh.vertices()[0].normal, kUp);
  EXPECT_EQ(mesh.bounds().max().y, 0);
  // The bounds were read just before, so a remembered value must not survive the edit.
  mesh.EditVertices()[1].position.y = 4;
  EXPECT_EQ(mesh.bounds().max().y, 4);

  // Index 3 is past the last of three vertices, and the two indices below do not make a whole
  // triangle.
  EXPECT_THROW(mesh.Set(std::vector<Vertex>(3), {0, 1, 3}), ArgumentError);
  EXPECT_THROW(mesh.Set(std::vector<Vertex>(3), {0, 1}), ArgumentError);
}

}  // namespace
}  // namespace clamber
