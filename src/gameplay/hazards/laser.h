// Stretches a flickering beam up to whatever stops it, with sparks on a wall and steam on water.
// The damage is done by an Obstacle on the beam's collider.
#pragma once

#include <array>

#include "platform/core/color.h"
#include "platform/core/random.h"
#include "platform/scene/game_object.h"
#include "platform/scene/layers.h"

namespace clamber {

class MeshRenderer;

class Laser final : public Component {
 public:
  static constexpr float kRange = 10;

  struct Config {
    Ref<GameObject> rayTransform;  ///< One unit long, from its origin along its up axis.
    LayerMask wallsLayer;
    Ref<GameObject> sparksTransform;
    Ref<GameObject> steamTransform;
    Ref<MeshRenderer> laserRenderer;
    std::array<Color, 2> laserColors;
  } config;

 private:
  void OnUpdate() override;

  RandomGenerator _flicker;
};

}  // namespace clamber
