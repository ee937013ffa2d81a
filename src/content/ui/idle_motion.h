// Keeps a widget gently moving, to draw the eye to it. It owns its object's local pose and scale.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace clamber {

class IdleMotion final : public Component {
 public:
  struct Config {
    float period = 1.2F;  ///< Seconds.
    Vec2 sway;            ///< Canvas units to either side.
    float swell = 0;      ///< A share of its size.
    float rock = 0;       ///< Degrees to either side.
    float spin = 0;       ///< Degrees a second.
  } config;

 private:
  void OnEnable() override { _time = 0; }
  void OnUpdate() override;

  float _time = 0;
};

}  // namespace clamber
