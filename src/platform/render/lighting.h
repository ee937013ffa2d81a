// The scene's one light, and the plane on which it throws soft shadows. Add it to any object; a
// scene without one is lit as the defaults say, which suit the side view.
#pragma once

#include "platform/core/color.h"
#include "platform/scene/component.h"

namespace clamber {

class Lighting final : public Component {
 public:
  struct Config {
    Vec3 direction{0.32F, -0.46F, 0.83F};  ///< The way the light travels.
    /// Multiplies surfaces turned away from the light. Those that face the way the shadow plane
    /// does keep exactly their own colour.
    Color shade = Color::Hex(0x9E94C2);

    Vec3 planePoint{0, 0, 1};  ///< Any point of the backdrop or the floor.
    Vec3 planeNormal = -kForward;
    Color shadow = Color::Hex(0xC4C2DE);  ///< Multiplies the plane where it is in shadow.
  } config;

  /// Light from above for a scene that stands on a floor at y = 0.
  static Config Overhead() {
    return {.direction = {0.38F, -0.85F, 0.36F}, .planePoint = {}, .planeNormal = kUp};
  }

  /// That of the one enabled last, or the defaults.
  static const Config& current();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace clamber
