// Draws and blurs the shadow mask that shadow_plane.h describes.
#pragma once

#include "platform/render/gl/geometry.h"
#include "platform/render/gl/render_target.h"

namespace clamber::gl {

class ShadowPass {
 public:
  static constexpr int kMaskSize = 256;

  ShadowPass();

  /// Answers the mask, whose red is 1 in full shadow.
  const Texture2D& Draw(Device& device, Geometry& geometry, const RenderQueue& queue,
                        const Mat4& projection);

 private:
  Program _flatten;
  Program _blur;
  TextureTarget _sharp;
  TextureTarget _soft;
  VertexArray _cover;  ///< One triangle over the whole target.
  Buffer _coverIndices{GL_ELEMENT_ARRAY_BUFFER};
};

}  // namespace clamber::gl
