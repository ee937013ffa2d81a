/*
 * Hangs meshes and camera-facing canvases under a parent as children.
 */
#include "content/factory/model_part.h"

#include "content/ui/kit.h"
#include "factory/triggers/always_rotate_to_camera.h"

namespace clamber {

GameObject& AddModelPart(GameObject& parent, const std::string& name, Vec3 at, Shadows shadows,
                         const MeshRecipe& recipe) {
  GameObject& part = parent.AddChild(name, at);
  // The name is the cache key too: a second recipe under a name already used is ignored, and the
  // first one's mesh shows.
  part.Add<MeshRenderer>({.mesh = CachedMesh("factory/" + name, recipe), .shadows = shadows});
  return part;
}

GameObject& AddBillboard(GameObject& parent, std::string name, Vec3 at, Vec2 size) {
  GameObject& canvas = AddWorldCanvas(parent, std::move(name), at, size);
  canvas.Add<meta::AlwaysRotateToCamera>();
  return canvas;
}

}  // namespace clamber
