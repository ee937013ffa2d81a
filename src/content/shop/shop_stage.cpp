#include "content/shop/shop_stage.h"

#include "content/effects/effects.h"
#include "content/level/level_depths.h"
#include "content/level/level_materials.h"
#include "content/level/walls/wall_mesh.h"
#include "content/scenes/main_camera.h"
#include "content/shop/stage_harness.h"
#include "content/ui/theme.h"
#include "gameplay/tags.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "shell/shop/skin_show.h"

namespace clamber {
namespace {

/// The middle of the floor's surface. Levels lie right of and above the origin.
constexpr Vec3 kStagePlace{-200, 0, 0};
/// Of the floor, and of the wall above it: more than any screen shows.
constexpr Vec2 kExtent{100, 20};

// From kStagePlace. The shop's sheet hides the lower half of the view.
constexpr Vec3 kViewCenter{0, -0.9F, 0};
/// Closer than in a level, for a larger creature.
constexpr float kCameraCloser = 8.5F;
constexpr Vec3 kCameraPoint{kViewCenter.x - kMainCameraOffset.x,
                            kViewCenter.y - kMainCameraOffset.y, kCameraCloser};
constexpr Vec3 kStart{0.8F, 2.2F, 0};
constexpr Vec3 kMark{0.2F, 0, 0};

void AddFloor(GameObject& stage) {
  const Vec2 center{0, -kExtent.y / 2};
  GameObject& solid = stage.AddChild("Floor", {center, 0});
  solid.SetLayer(Layers::kWalls);
  solid.Add<BoxCollider>({.size = {kExtent, kColliderDepth}});

  const MaterialPtr paint = MakeMaterial(*WallsMaterial());
  paint->color = theme::kPurple;
  const std::array shapes{RectangleShape(center, kExtent)};
  for (MeshPtr& mesh : BuildWallMeshes(shapes, kWallFront)) {
    stage.Add<MeshRenderer>({.mesh = std::move(mesh), .material = paint});
  }
}

void AddWall(GameObject& stage) {
  const MaterialPtr bricks = MakeMaterial(*BackMaterial());
  bricks->color = theme::kPurple.Lighter(0.64F);
  stage.AddChild("Wall", {0, kExtent.y / 2, kBackdropZ})
      .Add<MeshRenderer>(
          {.mesh = CachedMesh("shop wall", [](MeshBuilder& mesh) { mesh.Quad(kExtent); }),
           .material = bricks,
           .shadows = Shadows::Receive});
}

}  // namespace

GameObject& AddShopStage() {
  GameObject& stage = CreateObject("Shop Stage", kStagePlace);
  AddFloor(stage);
  AddWall(stage);
  auto& show = stage.Add<SkinShow>({.start = stage.AddChild("Start", kStart),
                                    .cameraPosition = stage.AddChild("Camera Point", kCameraPoint),
                                    .target = stage.AddChild("Mark", kMark),
                                    .poofGO = PoofEffect(1.4F)});
  stage.Add<StageHarness>({.show = show});
  stage.SetActive(false);
  return stage;
}

}  // namespace clamber
