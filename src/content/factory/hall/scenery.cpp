#include "content/factory/hall/scenery.h"

#include "content/factory/floor_plan.h"
#include "content/ui/kit.h"
#include "platform/core/run.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"

namespace clamber::hall {
namespace {

/// Well above the creature, so that it cannot ride up over anything.
constexpr float kSolidHeight = 6;

struct Materials {
  MaterialPtr matte = MakeMaterial({.gloss = 0});
};

GameObject& AddMesh(GameObject& parent, std::string_view name, const Modeller& model, Vec3 position,
                    MeshRenderer::Config look) {
  GameObject& object = parent.AddChild(std::string(name), position);
  look.mesh = CachedMesh("factory " + object.name(), model);
  object.Add<MeshRenderer>(std::move(look));
  return object;
}

GameObject& AddSolid(GameObject& parent, Vec3 center, Vec2 size) {
  GameObject& solid = parent.AddChild("Solid", center + kUp * kSolidHeight / 2.0F);
  solid.Add<BoxCollider>({.size = {size.x, kSolidHeight, size.y}});
  return solid;
}

}  // namespace

GameObject& AddModel(GameObject& parent, std::string_view name, const Modeller& model,
                     Vec3 localPosition) {
  return AddMesh(parent, name, model, localPosition, {});
}

GameObject& AddGroundModel(GameObject& parent, std::string_view name, const Modeller& model,
                           Vec3 localPosition) {
  return AddMesh(parent, name, model, localPosition,
                 {.material = PerRun<Materials>().matte, .shadows = Shadows::Receive});
}

void AddBlock(GameObject& parent, Vec3 center, Vec2 size) {
  AddSolid(parent, center, size).Add<NavMeshObstacle>({.size = {size.x, kSolidHeight, size.y}});
}

void AddBarrier(GameObject& parent, Vec3 center, Vec2 size) { AddSolid(parent, center, size); }

void AddStandingTrigger(GameObject& object, float radius, Vec3 center) {
  object.Add<BoxCollider>(
      {.size = {2 * radius, 2, 2 * radius}, .center = center + kUp, .isTrigger = true});
}

GameObject& AddSignCanvas(GameObject& parent, std::string name, Vec3 localPosition, Vec2 size) {
  GameObject& canvas = AddWorldCanvas(parent, std::move(name), localPosition, size);
  canvas.SetRotation(Euler(plan::kCameraPitch, 0, 0));
  return canvas;
}

}  // namespace clamber::hall
