/*
 * Adds models and invisible collision boxes as children of a given object. Solid things share one
 * helper for their collider, and what differs is whether the navigation mesh is told about them
 * too.
 */
#include "content/factory/hall/scenery.h"

#include "platform/core/run.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/physics/collider.h"

namespace clamber::hall {
namespace {

/// Well above the creature, so that it cannot ride up over anything.
constexpr float kSolidHeight = 6;

// Held through PerRun, so AddGroundModel does not make a material for each part.
struct Materials {
  MaterialPtr matte = MakeMaterial({.gloss = 0});
};

GameObject& AddSolid(GameObject& parent, Vec3 center, Vec2 size) {
  // `center` is on the ground; lifting by half the height makes the box span 0 to 6 above it.
  GameObject& solid = parent.AddChild("Solid", center + kUp * kSolidHeight / 2.0F);
  solid.Add<BoxCollider>({.size = {size.x, kSolidHeight, size.y}});
  return solid;
}

}  // namespace

GameObject& AddModel(GameObject& parent, const std::string& name, const MeshRecipe& model,
                     Vec3 localPosition) {
  return AddModelPart(parent, name, localPosition, Shadows::Cast, model);
}

GameObject& AddGroundModel(GameObject& parent, const std::string& name, const MeshRecipe& model,
                           Vec3 localPosition) {
  GameObject& part = AddModelPart(parent, name, localPosition, Shadows::Receive, model);
  part.Get<MeshRenderer>().config.material = PerRun<Materials>().matte;
  return part;
}

void AddBlock(GameObject& parent, Vec3 center, Vec2 size) {
  // The obstacle has the collider's size, so paths go round just what is solid.
  AddSolid(parent, center, size).Add<NavMeshObstacle>({.size = {size.x, kSolidHeight, size.y}});
}

void AddBarrier(GameObject& parent, Vec3 center, Vec2 size) { AddSolid(parent, center, size); }

void AddStandingTrigger(GameObject& object, float radius, Vec3 center) {
  // The area is a square of side 2 * radius, so its corners reach further than `radius`.
  object.Add<BoxCollider>(
      {.size = {2 * radius, 2, 2 * radius}, .center = center + kUp, .isTrigger = true});
}

}  // namespace clamber::hall
