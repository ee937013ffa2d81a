#include "platform/render/shading.h"

#include <algorithm>

namespace clamber {
namespace {

/// How far past the terminator the light reaches, as a cosine.
constexpr float kWrap = 0.45F;
/// The sine of the highlight's angular radius.
constexpr float kHighlightSize = 0.3F;

}  // namespace

Shading::Shading(const Lighting::Config& lighting, Vec3 towardsEye)
    : shade(lighting.shade), towardsEye(towardsEye) {
  const Vec3 towardsLight = -Normalized(lighting.direction);
  const float onPlane = std::max(Dot(towardsLight, Normalized(lighting.planeNormal)), 0.0F);
  ramp = Vec4(towardsLight, kWrap) / (onPlane + kWrap);

  // A little nearer the light than the true half-way, which keeps it off faces that look at us.
  const Quat highlight = LookRotation(2.0F * towardsLight + towardsEye);
  highlightX = highlight * kRight / kHighlightSize;
  highlightY = highlight * kUp / kHighlightSize;
}

Color Shading::Shade(const Vertex& point, float gloss) const {
  const Vec3 normal = Normalized(point.normal);
  const float light = std::max(glm::dot(ramp, Vec4(normal, 1)), 0.0F);
  const float edge = 1 - std::abs(Dot(normal, towardsEye));
  const float rim = edge * edge * edge * gloss * kRimStrength;
  const Vec3 own(point.color.r, point.color.g, point.color.b);
  const Vec3 hue = (own - Dot(own, Vec3(1.0F / 3))) * kShadeSaturation;
  const Vec3 lit = glm::mix(Vec3(shade.r, shade.g, shade.b) + hue, Vec3(1), light) + rim;
  const Vec3 factor = glm::mix(lit, Vec3(1), point.glow);

  const float spot = Clamp01(1 - SqrLength(Vec2(Dot(normal, highlightX), Dot(normal, highlightY))));
  const Color color = point.color * Color{factor.x, factor.y, factor.z, 1};
  return color.Lighter(spot * spot * gloss * (1 - point.glow));
}

}  // namespace clamber
