/*
 * Turns each surface into a GLSL program that holds only the fragment work it needs.
 * SurfaceShader::Use packs texture, received shadow and gloss into a bit set, which indexes
 * _variants; an empty slot is compiled on the spot and kept for later calls. The vertex stage is
 * the same for every variant and hands lit colour, highlight and shadow coordinates to the
 * fragment stage. Use binds no textures: it only points the samplers at kTextureUnit and
 * kShadowUnit, so the right textures have to be bound there when the surface is drawn.
 */
#include "platform/render/gl/surface_shader.h"

#include <string>

#include "platform/render/gl/geometry.h"

namespace clamber::gl {
namespace {

// Shading::Shade, split between the two stages.
constexpr const char* kVertex = R"(
uniform mat4 viewProjection, shadowProjection;
uniform vec4 ramp, shade, uvTransform;
uniform vec3 towardsEye, highlightX, highlightY;
uniform float lit, gloss, rimStrength, shadeSaturation, hollow;
out vec4 base;
out vec2 texturePoint, shadowPoint;
out vec3 highlight;

void main() {
  vec4 world = model * vec4(position, 1.0);
  gl_Position = viewProjection * world;

  vec3 x = model[0].xyz, y = model[1].xyz, z = model[2].xyz;
  vec3 n = mat3(cross(y, z), cross(z, x), cross(x, y)) * normal;
  n *= inversesqrt(max(dot(n, n), 1e-30));
  float light = max(dot(ramp, vec4(n, 1.0)), 0.0);
  float edge = 1.0 - abs(dot(n, towardsEye));
  float rim = edge * edge * edge * gloss * rimStrength;
  float shaded = lit * (1.0 - glow);
  base = color * tint;
  vec3 hue = (base.rgb - dot(base.rgb, vec3(1.0 / 3.0))) * shadeSaturation;
  base.rgb *= mix(vec3(1.0), mix(shade.rgb + hue, vec3(1.0), light) + rim, shaded);
  base.a *= mix(1.0, 2.0 * edge, hollow);

  highlight = vec3(dot(n, highlightX), dot(n, highlightY), gloss * shaded);
  texturePoint = uv * uvTransform.xy + uvTransform.zw;
  shadowPoint = (shadowProjection * world).xy * 0.5 + 0.5;
}
)";

// The order matters: the highlight goes over the texture, and the shadow then darkens both. The
// highlight fades to nothing where highlight.xy reaches length 1; at (0.6, 0) spot is 0.64, and
// its square, 0.41, times highlight.z is the share of white.
constexpr const char* kFragment = R"(
uniform sampler2D image, shadowMask;
uniform vec4 shadow;
in vec4 base;
in vec2 texturePoint, shadowPoint;
in vec3 highlight;
out vec4 result;

void main() {
  result = base;
#ifdef TEXTURED
  result *= texture(image, texturePoint);
#endif
#ifdef GLOSSY
  float spot = max(1.0 - dot(highlight.xy, highlight.xy), 0.0);
  result.rgb = mix(result.rgb, vec3(1.0), spot * spot * highlight.z);
#endif
#ifdef SHADOWED
  result.rgb *= mix(vec3(1.0), shadow.rgb, texture(shadowMask, shadowPoint).r);
#endif
}
)";

}  // namespace

void SurfaceShader::Use(const Surface& surface, const SceneUniforms& scene) {
  // Distinct bits keep the index within 0 to 7: a textured surface without gloss that receives
  // shadows gets 1 + 2 = 3.
  const int features = (surface.texture != nullptr ? Textured : 0) |
                       (surface.shadows == Shadows::Receive ? Shadowed : 0) |
                       (surface.gloss > 0 ? Glossy : 0);
  std::optional<Program>& variant = _variants[features];
  if (!variant) {
    std::string defines;
    if ((features & Textured) != 0) defines += "#define TEXTURED\n";
    if ((features & Shadowed) != 0) defines += "#define SHADOWED\n";
    if ((features & Glossy) != 0) defines += "#define GLOSSY\n";
    // The defines must come before kFragment, whose #ifdef lines test them. kVertex uses names
    // such as model, position and tint without declaring them, so the shared inputs go in front of
    // it.
    variant.emplace(std::string(Geometry::kShaderInputs) + kVertex, defines + kFragment);
  }

  const Program& program = *variant;
  program.Use();
  program.Set("viewProjection", scene.viewProjection);
  program.Set("shadowProjection", scene.shadowProjection);
  program.Set("shadow", scene.shadow);
  program.Set("shadowMask", kShadowUnit);
  program.Set("ramp", scene.shading.ramp);
  program.Set("shade", scene.shading.shade);
  program.Set("towardsEye", scene.shading.towardsEye);
  program.Set("highlightX", scene.shading.highlightX);
  program.Set("highlightY", scene.shading.highlightY);
  program.Set("rimStrength", Shading::kRimStrength);
  program.Set("shadeSaturation", Shading::kShadeSaturation);
  // With 0 the vertex stage's `shaded` is 0, which leaves the base colour unshaded and also
  // removes the highlight, even in a Glossy variant.
  program.Set("lit", surface.lit ? 1.0F : 0.0F);
  program.Set("gloss", surface.gloss);
  program.Set("hollow", surface.hollow);
  program.Set("image", kTextureUnit);
  program.Set("uvTransform", surface.uvTransform);
}

}  // namespace clamber::gl
