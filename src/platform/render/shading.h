// The toy look, worked out for one view: light that wraps far round a shape, a soft round highlight
// and a faint rim. Pictures use it as it stands here; gl/surface_shader.cpp does the same on the
// GPU with these numbers.
#pragma once

#include "platform/render/lighting.h"
#include "platform/render/mesh.h"

namespace clamber {

struct Shading {
  static constexpr float kRimStrength = 0.55F;
  /// How much of a colour's own hue goes into its shade, which would otherwise look muddy.
  static constexpr float kShadeSaturation = 0.4F;

  Shading(const Lighting::Config& lighting, Vec3 towardsEye);

  /// The colour of a surface point, whose normal need not be of unit length.
  [[nodiscard]] Color Shade(const Vertex& point, float gloss) const;

  Color shade;
  Vec3 towardsEye;
  /// Its dot product with (normal, 1) is 0 in full shade and 1 where a colour shows as it is.
  Vec4 ramp;
  /// A normal is in the highlight when its parts along these two are within the unit circle.
  Vec3 highlightX;
  Vec3 highlightY;
};

}  // namespace clamber
