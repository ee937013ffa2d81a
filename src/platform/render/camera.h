// A perspective view along its object's forward axis. Screen points are in pixels from the bottom
// left, viewport points run from (0, 0) there to (1, 1), and the z of both is the distance in front
// of the camera.
#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace clamber {

class Camera final : public Component {
 public:
  /// The shape of screen that views are composed for.
  static constexpr float kReferenceAspect = 9.0F / 16;

  struct Config {
    /// Vertical, on the reference screen. Every screen shows at least what that one does: a taller
    /// one sees more above and below, a wider one more to the sides.
    float fieldOfView = 40;
    float nearPlane = 1;
    float farPlane = 200;
    Color background = Color::Hex(0x2B2350);
  } config;

  /// The live camera that was enabled last, or null. It is the one that is drawn.
  static Ref<Camera> main();

  /// On the present screen.
  [[nodiscard]] float verticalFieldOfView() const;
  [[nodiscard]] Mat4 viewProjection() const;

  [[nodiscard]] Vec3 WorldToViewportPoint(Vec3 world) const;
  [[nodiscard]] Vec3 WorldToScreenPoint(Vec3 world) const;
  [[nodiscard]] Vec3 ViewportToWorldPoint(Vec3 viewport) const;
  [[nodiscard]] Vec3 ScreenToWorldPoint(Vec3 screen) const;
  [[nodiscard]] Ray ViewportPointToRay(Vec2 viewport) const;
  [[nodiscard]] Ray ScreenPointToRay(Vec2 screen) const;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  /// Half the width and height of the view at a distance of 1.
  [[nodiscard]] Vec2 HalfView() const;
};

}  // namespace clamber
