// The program for each kind of surface. Pixels are what software drawing pays for, so light is
// worked out at the vertices and each variant leaves out all that its surface does not use.
#pragma once

#include <array>
#include <optional>

#include "platform/render/gl/objects.h"
#include "platform/render/render_queue.h"
#include "platform/render/shading.h"

namespace clamber::gl {

/// What is the same for every surface of a frame.
struct SceneUniforms {
  Mat4 viewProjection;
  Mat4 shadowProjection;
  Shading shading;
  Color shadow;
};

class SurfaceShader {
 public:
  static constexpr int kTextureUnit = 0;
  static constexpr int kShadowUnit = 1;

  /// Compiles the variant the first time that it is needed.
  void Use(const Surface& surface, const SceneUniforms& scene);

 private:
  enum Feature { Textured = 1, Shadowed = 2, Glossy = 4, VariantCount = 8 };

  std::array<std::optional<Program>, VariantCount> _variants;
};

}  // namespace clamber::gl
