// Draws what the main camera sees, with shadows and smooth edges.
#pragma once

#include "platform/render/gl/geometry.h"
#include "platform/render/gl/render_target.h"
#include "platform/render/gl/shadow_pass.h"
#include "platform/render/gl/surface_shader.h"

namespace clamber::gl {

class ScenePass {
 public:
  /// Covers all of `target`, with a plain background if there is no camera. It leaves blending,
  /// depth testing and culling off.
  void Draw(Device& device, const Framebuffer& target);

 private:
  void DrawBatches(Device& device, const SceneUniforms& scene);

  RenderQueue _queue;
  Geometry _geometry;
  ShadowPass _shadows;
  SurfaceShader _shader;
  MultisampleTarget _samples;
};

}  // namespace clamber::gl
