/*
 * Draws small scenes offscreen and reads pixels back to check colours, shadows, blending, masking,
 * batching and the handling of edited meshes and textures. Show places a model in front of the
 * backdrop, and ColorAt finds the pixel for a world point, draws a fresh frame and returns what is
 * there. A change to the scene therefore shows in the next ColorAt without further steps. The
 * stage needs its camera before ColorAt is called, and has to be built again after a restart.
 */
#include "platform/render/renderer.h"

#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/tube_renderer.h"
#include "platform/scene/scene.h"
#include "platform/window/window.h"
#include "support/app_test.h"

namespace clamber {
namespace {

constexpr Color kRed = Color::Hex(0xF0435A);
constexpr Color kGreen = Color::Hex(0x35C46A);

MATCHER_P(Shows, color, "") {
  const Color seen = arg;
  *result_listener << "which is " << seen.r << ", " << seen.g << ", " << seen.b;
  // Alpha is left out of the comparison.
  return Distance(Vec3(seen.r, seen.g, seen.b), Vec3(color.r, color.g, color.b)) < 0.02F;
}

/// Looks at a white backdrop at z = 1, on which the light throws shadows one unit to the right.
class RendererTest : public AppTest {
 protected:
  RendererTest() { BuildStage(); }

  static void BuildStage() {
    Screen::Resize({90, 160});
    CreateObject("Camera", {0, 0, -20}).Add<Camera>();
    // The light moves one unit right for each unit of depth, so a caster's shadow shifts by its
    // distance from the backdrop.
    CreateObject("Light").Add<Lighting>({.direction = {1, 0, 1}});
    Show({0, 0, 1}, {.mesh = Square(40), .shadows = Shadows::Receive});
  }

  static std::shared_ptr<Mesh> Square(float side) {
    MeshBuilder mesh;
    mesh.Quad(Vec2(side));
    return mesh.Build();
  }

  static MeshRenderer& Show(Vec3 position, MeshRenderer::Config config) {
    return CreateObject("Model", position).Add<MeshRenderer>(std::move(config));
  }

  Color ColorAt(Vec3 world) {
    const Vec2Int point(Camera::main()->WorldToScreenPoint(world));
    renderer.DrawOffscreen();
    // Screen points count y from the bottom and the frame's rows from the top, hence the flip.
    return renderer.ReadFrame()->At(point.x, Screen::size().y - 1 - point.y).color();
  }

  RenderStats Draw() {
    renderer.DrawOffscreen();
    return renderer.stats();
  }

  // Members are made in this order and destroyed in reverse, so the window is there for the
  // renderer's whole life.
  Window window{{.offscreen = true}};
  Renderer renderer;
};

TEST_F(RendererTest, AFaceShowsItsColourAsPickedAndShadesTheBackdrop) {
  const Color shadow = Lighting::current().shadow;
  auto& square = Show({1, 3, 0}, {.mesh = Square(2), .color = kRed});
  EXPECT_THAT(ColorAt({1, 3, 0}), Shows(kRed));
  // The square spans 0 to 2 and its shadow 1 to 3. Seen from the camera, x = 2.6 on the backdrop
  // is just clear of the square itself.
  EXPECT_THAT(ColorAt({2.6F, 3, 1}), Shows(shadow));
  EXPECT_THAT(ColorAt({-0.6F, 3, 1}), Shows(kWhite));

  // A negative scale reverses the winding of the triangles, and the face must still be drawn.
  square.gameObject().SetLocalScale({-1, 1, 1});
  EXPECT_THAT(ColorAt({1, 3, 0}), Shows(kRed));

  // Three units in front of the backdrop, the shadow lands 3 to the right, centred on x = -2.5.
  // Casters must therefore not be dropped merely because the camera cannot see them.
  square.gameObject().SetPosition({-5.5F, 3, -2});
  EXPECT_THAT(ColorAt({-2.5F, 3, 1}), Shows(shadow)) << "from a caster out of view";

  square.gameObject().SetActive(false);
  EXPECT_THAT(ColorAt({-2.5F, 3, 1}), Shows(kWhite));
}

TEST_F(RendererTest, TransparentThingsBlendFromFarToNear) {
  const MaterialPtr glass = MakeMaterial({.color = kWhite.WithAlpha(0.5F), .transparent = true});
  // The nearer square is made first, so drawing in order of creation would blend green over red
  // and give another colour.
  Show({0, 0, -2}, {.mesh = Square(2), .material = glass, .color = kRed});
  Show({0, 0, -1}, {.mesh = Square(2), .material = glass, .color = kGreen});
  EXPECT_THAT(ColorAt({}), Shows(Lerp(Lerp(kWhite, kGreen, 0.5F), kRed, 0.5F)));
}

// A masked tint in front of everything shows on what lies under it, but not where a masking
// solid is the nearest surface, nor does that solid keep it off what stands in front of it.
TEST_F(RendererTest, AMaskedTintKeepsOffWhatAMaskingSolidShows) {
  const MaterialPtr rock = MakeMaterial({.lit = false, .mask = true});
  const MaterialPtr tint = MakeMaterial(
      {.color = kWhite.WithAlpha(0.5F), .lit = false, .transparent = true, .masked = true});
  Show({-2, 0, 0}, {.mesh = Square(2), .material = rock, .color = kRed});
  Show({2, 0, 0}, {.mesh = Square(2), .material = MakeMaterial({.lit = false}), .color = kRed});
  Show({-2, 3, 0}, {.mesh = Square(2), .material = rock, .color = kRed});
  Show({-2, 3, -0.5F},
       {.mesh = Square(1), .material = MakeMaterial({.lit = false}), .color = kGreen});
  // Eight units wide, the tint lies in front of both rows of squares and of the backdrop point
  // checked last.
  Show({0, 1.5F, -2}, {.mesh = Square(8), .material = tint, .color = kGreen});

  EXPECT_THAT(ColorAt({-2, 0, 0}), Shows(kRed));
  // A corner of the rock that the small green square leaves bare.
  EXPECT_THAT(ColorAt({-2.8F, 3.8F, 0}), Shows(kRed));
  EXPECT_THAT(ColorAt({2, 0, 0}), Shows(Lerp(kRed, kGreen, 0.5F)));
  EXPECT_THAT(ColorAt({-2, 3, -0.5F}), Shows(kGreen));
  EXPECT_THAT(ColorAt({3, 3.5F, 1}), Shows(Lerp(kWhite, kGreen, 0.5F)));
}

TEST_F(RendererTest, DrawsStayFewAndWhatIsOutOfViewIsLeftOut) {
  const MeshPtr ball = CachedMesh("ball", [](MeshBuilder& mesh) { mesh.Sphere(0.5F); });
  const RenderStats empty = Draw();
  for (int i = 0; i < 50; ++i) Show({100, i, 0}, {.mesh = ball});
  EXPECT_EQ(Draw().triangles, empty.triangles);

  for (int i = 0; i < 50; ++i) {
    // Fifty balls share one mesh, while each square below has a mesh of its own, and still either
    // kind may take just one draw call.
    Show({-2, i % 5, 0}, {.mesh = ball, .color = kGreen, .shadows = Shadows::None});
    Show({2, i % 5, 0}, {.mesh = Square(1), .color = kRed, .shadows = Shadows::None});
  }
  EXPECT_EQ(Draw().drawCalls, empty.drawCalls + 2);
  // A square is two triangles, so nothing in view may be left out or drawn twice.
  EXPECT_EQ(Draw().triangles, empty.triangles + 50 * (ball->triangleCount() + 2));
  // The ball is shaded, so its exact colour is not foretold, only that green clearly outweighs
  // red.
  EXPECT_GT(ColorAt({-2, 4, 0}).g, 2 * ColorAt({-2, 4, 0}).r);
  EXPECT_THAT(ColorAt({2, 4, 0}), Shows(kRed));
}

TEST_F(RendererTest, ShowsEditsToMeshesAndTexturesAndOutlastsARestart) {
  // Too many vertices to be merged, so that the GPU keeps a copy.
  MeshBuilder builder;
  for (int i = 0; i < 300; ++i) builder.Quad({2, 2});
  const std::shared_ptr<Mesh> mesh = builder.Build();
  const auto texture = std::make_shared<Texture>(Vec2Int(1));
  texture->EditPixels()[0] = Pixel::From(kRed);
  // The model shares the mesh and texture, so edits made through the local pointers reach it, and
  // both live on through the restart below.
  const MeshRenderer::Config model{.mesh = mesh, .material = MakeMaterial({.texture = texture})};
  Show({}, model);
  EXPECT_THAT(ColorAt({}), Shows(kRed));

  texture->EditPixels()[0] = Pixel::From(kGreen);
  // Moves the square from around y = 0 to around y = 4, which shows only if the GPU's copy is
  // refreshed.
  for (Vertex& vertex : mesh->EditVertices()) vertex.position.y += 4;
  EXPECT_THAT(ColorAt({0, 4, 0}), Shows(kGreen));

  Restart();
  BuildStage();
  // White proves that the old model went with the restart. Showing the same mesh and texture again
  // must then work in the new run, with the edits intact.
  EXPECT_THAT(ColorAt({0, 4, 0}), Shows(kWhite));
  Show({}, model);
  EXPECT_THAT(ColorAt({0, 4, 0}), Shows(kGreen));
}

TEST_F(RendererTest, DrawsTubesThroughTheirPointsAndParticlesWhereTheyFly) {
  const auto arch = [](std::vector<Vec3>& points) { points = {{-3, 0, 0}, {0, 4, 0}, {3, 0, 0}}; };
  CreateObject("Rope").Add<TubeRenderer>({.path = arch,
                                          .startRadius = 0.4F,
                                          .endRadius = 0.4F,
                                          .color = kRed,
                                          .material = MakeMaterial({.lit = false})});
  CreateObject("Spark", {0, -5, 0})
      .Add<ParticleSystem>({.burst = 1,
                            .spread = 0,
                            .speed = {4, 4},
                            .lifetime = {2, 2},
                            .size = {1, 1},
                            .colors = {kGreen}});
  RunSeconds(0.5F);
  // The tube passes through its middle point; a curve merely drawn towards it would stay lower.
  EXPECT_THAT(ColorAt({0, 4, 0}), Shows(kRed));
  // From y = -5 the particle rises 4 * 0.5 = 2 and is still within its lifetime.
  EXPECT_THAT(ColorAt({0, -3, 0}), Shows(kGreen));
}

}  // namespace
}  // namespace clamber
