#include "platform/render/gl/shadow_pass.h"

#include <array>
#include <string>

namespace clamber::gl {
namespace {

/// Casters are drawn this much finer than the mask, so that moving shadows glide.
constexpr int kOversampling = 2;

constexpr const char* kFlattenVertex = R"(
uniform mat4 projection;
void main() { gl_Position = projection * (model * vec4(position, 1.0)); }
)";

constexpr const char* kFlattenFragment = R"(
out vec4 result;
void main() { result = vec4(1.0); }
)";

constexpr const char* kBlurVertex = R"(
out vec2 at;
void main() {
  at = vec2(gl_VertexID & 2, (gl_VertexID & 1) * 2);
  gl_Position = vec4(at * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Four filtered taps average a square of 4 × 4 sharp texels.
constexpr const char* kBlurFragment = R"(
uniform sampler2D sharp;
uniform float texel;
in vec2 at;
out vec4 result;
void main() {
  result = 0.25 * (texture(sharp, at + vec2(texel, texel)) + texture(sharp, at - vec2(texel, texel)) +
                   texture(sharp, at + vec2(texel, -texel)) + texture(sharp, at - vec2(texel, -texel)));
}
)";

}  // namespace

ShadowPass::ShadowPass()
    : _flatten(std::string(Geometry::kShaderInputs) + kFlattenVertex, kFlattenFragment),
      _blur(kBlurVertex, kBlurFragment) {
  _sharp.Resize(Vec2Int(kMaskSize * kOversampling), GL_RGBA);
  _soft.Resize(Vec2Int(kMaskSize), GL_RGBA);
  _cover.Bind();
  _coverIndices.Upload(std::array<GLuint, 3>{0, 1, 2}, GL_STATIC_DRAW);
}

const Texture2D& ShadowPass::Draw(Device& device, Geometry& geometry, const RenderQueue& queue,
                                  const Mat4& projection) {
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  // The mask shows the plane from behind, so the faces that the light falls on run the other way.
  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CCW);

  _sharp.Bind();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  _flatten.Use();
  _flatten.Set("projection", projection);
  for (const Batch& batch : queue.batches()) {
    if (batch.surface.shadows == Shadows::Cast) geometry.Draw(device, batch);
  }

  glDisable(GL_CULL_FACE);
  _soft.Bind();
  _blur.Use();
  _blur.Set("texel", 1.0F / (kMaskSize * kOversampling));
  _sharp.texture().Bind();
  _cover.Bind();
  device.DrawTriangles(0, 3);
  return _soft.texture();
}

}  // namespace clamber::gl
