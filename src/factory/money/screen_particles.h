// Small pictures that pop up around a point of the screen and are sucked into this widget.
#pragma once

#include "platform/core/random.h"
#include "platform/scene/component.h"
#include "platform/ui/sprite.h"

namespace clamber::meta {

class ScreenParticles final : public Component {
 public:
  /// Lengths are in canvas units.
  struct Config {
    Sprite sprite;
    float size = 36;
    Vec2 source{0, -160};  ///< From this widget.
    float scatter = 70;    ///< The radius around the source.
    float lifetime = 0.6F;
  } config;

  void Emit();

 private:
  Routine FlyRoutine(Ref<GameObject> particle, Vec2 from);

  RandomGenerator _random;
};

}  // namespace clamber::meta
