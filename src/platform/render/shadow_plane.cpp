#include "platform/render/shadow_plane.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/render/camera.h"

namespace clamber {
namespace {

/// How far from the camera shadows reach when it looks along the plane rather than at it.
constexpr float kShadowDistance = 90;
/// Casters count between these heights above the plane. What lies flatter is part of the ground.
constexpr float kLowestCaster = 0.03F;
constexpr float kHighestCaster = 100;
/// The mask's sides grow in steps of this many units, and have one to spare.
constexpr float kSizeStep = 3;

/// Where a ray meets the plane z = 0, or the point under its far end.
Vec2 Landing(Vec3 origin, Vec3 direction) {
  const float distance = direction.z < 0 ? -origin.z / direction.z : kShadowDistance;
  return Vec2(origin + direction * std::min(distance, kShadowDistance));
}

}  // namespace

Mat4 OntoShadowPlane(const Lighting::Config& lighting) {
  const Vec4 plane(lighting.planeNormal, -Dot(lighting.planeNormal, lighting.planePoint));
  const Vec4 slide(lighting.direction / Dot(lighting.direction, lighting.planeNormal), 0);
  return Mat4(1) - glm::outerProduct(slide, plane);
}

Mat4 ShadowMaskProjection(const Camera& camera, const Lighting::Config& lighting, int maskSize) {
  // Plane space: x and y along the plane, z the height above it.
  const Quat turn = Inverse(LookRotation(lighting.planeNormal));
  const Mat4 toPlane = glm::translate(glm::mat4_cast(turn), -lighting.planePoint);

  Vec2 low(std::numeric_limits<float>::max());
  Vec2 high = -low;
  for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    const Ray ray = camera.ViewportPointToRay(corner);
    const Vec2 seen = Landing(Vec3(toPlane * Vec4(ray.origin, 1)), turn * ray.direction);
    low = glm::min(low, seen);
    high = glm::max(high, seen);
  }
  const Vec2 size = (glm::ceil((high - low) / kSizeStep) + 1.0F) * kSizeStep;
  const Vec2 texel = size / static_cast<float>(maskSize);
  const Vec2 start = glm::floor((low + high - size) / 2.0F / texel) * texel;

  // Flatten x and y along the light, but keep the height for clipping.
  const Vec3 light = turn * lighting.direction;
  Mat4 flatten(1);
  flatten[2] = Vec4(-Vec2(light) / light.z, 1, 0);
  return glm::orthoLH_NO(start.x, start.x + size.x, start.y, start.y + size.y, kLowestCaster,
                         kHighestCaster) *
         flatten * toPlane;
}

}  // namespace clamber
