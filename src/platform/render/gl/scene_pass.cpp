/*
 * Collects what the main camera sees, draws its shadow mask, then draws the batches into a
 * multisampled target and copies the result to the one asked for. The queue is filled first,
 * because the geometry, the shadows and the batches all read from it. The shadows come before the
 * scene, whose shader samples them and whose target and viewport have to be set after theirs.
 */
#include "platform/render/gl/scene_pass.h"

#include "platform/render/camera.h"
#include "platform/render/shadow_plane.h"
#include "platform/scene/game_object.h"

namespace clamber::gl {
namespace {

void Clear(const Framebuffer& target, Color color) {
  target.Bind();
  glClearColor(color.r, color.g, color.b, 1);
  // Clearing obeys the stencil's write mask, so all its bits are opened first. It obeys the depth
  // mask as well, which DrawBatches() therefore turns back on.
  glStencilMask(0xFF);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

/// Each opaque surface leaves in the stencil whether it masks, where it is the nearest one, and a
/// masked one draws only where none that masks is nearest.
void UseStencil(const Surface& surface) {
  constexpr GLint kMasked = 1;
  if (!surface.transparent) {
    // The value is replaced only where the depth test passes too. A nearer surface that does not
    // mask thus writes 0 over the 1 of one that does.
    glStencilFunc(GL_ALWAYS, surface.mask ? kMasked : 0, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
  } else {
    // With a 1 in the stencil a masked surface is rejected, with a 0 it is drawn. Transparent
    // surfaces leave the value alone, so they do not affect each other.
    glStencilFunc(surface.masked ? GL_NOTEQUAL : GL_ALWAYS, kMasked, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  }
}

}  // namespace

void ScenePass::Draw(Device& device, const Framebuffer& target) {
  // A scissor would confine the clears and the final copy to a part of the target.
  glDisable(GL_SCISSOR_TEST);
  const Ref<Camera> camera = Camera::main();
  if (!camera) {
    Clear(target, Camera::Config().background);
    return;
  }

  const Lighting::Config& lighting = Lighting::current();
  const SceneUniforms scene{
      .viewProjection = camera->viewProjection(),
      .shadowProjection = ShadowMaskProjection(*camera, lighting, ShadowPass::kMaskSize),
      .shading = Shading(lighting, -camera->gameObject().forward()),
      .shadow = lighting.shadow};
  _queue.Collect(*camera, lighting);
  _geometry.Upload(_queue);
  _shadows.Draw(device, _geometry, _queue, scene.shadowProjection).Bind(SurfaceShader::kShadowUnit);

  _samples.Resize(target.size());
  Clear(_samples, camera->config.background);
  DrawBatches(device, scene);
  _samples.CopyTo(target);
}

void ScenePass::DrawBatches(Device& device, const SceneUniforms& scene) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  // Set on every call, since the shadow pass leaves the opposite winding behind.
  glFrontFace(GL_CW);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_STENCIL_TEST);

  const Surface* current = nullptr;
  for (const Batch& batch : _queue.batches()) {
    // State changes only between differing surfaces, so neighbouring batches that share one cost a
    // draw each and nothing more. The pointer stays good because the queue is not changed during
    // the loop.
    if (current == nullptr || *current != batch.surface) {
      current = &batch.surface;
      _shader.Use(*current, scene);
      if (current->texture != nullptr) device.Bind(*current->texture, SurfaceShader::kTextureUnit);
      UseStencil(*current);
      // The transparent ones all come last.
      if (current->transparent) {
        glEnable(GL_BLEND);
        // Transparent surfaces are still hidden by nearer opaque ones, but do not hide each other.
        // Nothing in the loop undoes this, so an opaque batch must not follow.
        glDepthMask(GL_FALSE);
      }
    }
    _geometry.Draw(device, batch);
  }

  glDepthMask(GL_TRUE);
  glDisable(GL_STENCIL_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace clamber::gl
