/*
 * Registers live cameras for main() and converts points between world, viewport and screen. The
 * conversions and the projection matrix all rest on HalfView() and the pose of the camera's
 * object, so they agree with what is drawn. The screen versions only scale by the screen's size
 * and leave the rest to the viewport ones.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "platform/core/environment.h"
#include "platform/render/newest_live.h"
#include "platform/scene/game_object.h"

namespace clamber {
namespace {

/// Keeps a point in the camera's own plane from dividing by zero.
constexpr float kLeastDepth = 1e-6F;

}  // namespace

Ref<Camera> Camera::main() { return NewestLive<Camera>::Get(); }

// Already now, so that components created after it find it before anything is enabled.
void Camera::OnCreate() {
  if (enabled()) NewestLive<Camera>::Add(*this);
}

void Camera::OnEnable() { NewestLive<Camera>::Add(*this); }

void Camera::OnDisable() { NewestLive<Camera>::Remove(*this); }

void Camera::OnDestroy() { NewestLive<Camera>::Remove(*this); }

Vec2 Camera::HalfView() const {
  const float aspect = Screen::aspect();
  // On a screen narrower than the reference the height grows so that the width stays. At an aspect
  // of 0.45 the factor is 0.5625 / 0.45 = 1.25, and 1.25 * 0.45 is the reference's 0.5625 again.
  const float height =
      std::tan(config.fieldOfView * kDegToRad / 2) * std::max(1.0F, kReferenceAspect / aspect);
  return {height * aspect, height};
}

float Camera::verticalFieldOfView() const { return 2 * std::atan(HalfView().y) * kRadToDeg; }

Mat4 Camera::viewProjection() const {
  const Pose pose = gameObject().pose();
  // translate() multiplies on the right, so a point is first moved and then turned.
  const Mat4 view = glm::translate(glm::mat4_cast(Inverse(pose.rotation)), -pose.position);
  return glm::perspectiveLH_NO(verticalFieldOfView() * kDegToRad, Screen::aspect(),
                               config.nearPlane, config.farPlane) *
         view;
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
  const Vec3 local = Inverse(gameObject().rotation()) * (world - gameObject().position());
  // Only the divisor is replaced. The z returned is the true one, negative behind the camera,
  // where x and y come out mirrored.
  const float depth = std::abs(local.z) < kLeastDepth ? kLeastDepth : local.z;
  return {Vec2(local) / (HalfView() * depth * 2.0F) + 0.5F, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
  return WorldToViewportPoint(world) * Vec3(Screen::size(), 1);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
  // The view's half size at distance 1 grows in proportion to z, so a z of 0 gives the camera's
  // own position.
  const Vec3 local = Vec3((Vec2(viewport) * 2.0F - 1.0F) * HalfView(), 1) * viewport.z;
  return gameObject().position() + gameObject().rotation() * local;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
  return ViewportToWorldPoint(screen / Vec3(Screen::size(), 1));
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
  const Vec3 origin = ViewportToWorldPoint({viewport, config.nearPlane});
  return {origin, Normalized(ViewportToWorldPoint({viewport, config.farPlane}) - origin)};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
  return ViewportPointToRay(screen / Vec2(Screen::size()));
}

}  // namespace clamber
