/*
 * Boxes the configured mesh in the world and hands it to the render queue, both at the object's
 * current matrix; without a mesh nothing is queued.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/render_queue.h"
#include "platform/scene/game_object.h"

namespace clamber {

Bounds MeshRenderer::bounds() const {
  return Transformed(config.mesh ? config.mesh->bounds() : Bounds(), gameObject().worldMatrix());
}

void MeshRenderer::Submit(RenderQueue& queue) {
  if (!config.mesh) return;
  queue.AddMesh(*config.mesh, gameObject().worldMatrix(), config.material.get(), config.color,
                config.shadows);
}

}  // namespace clamber
