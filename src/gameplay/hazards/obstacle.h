// The one component that deals damage: a body that enters its trigger dies, and a limb is knocked
// out. Every hazard is an Obstacle together with whatever moves, times or draws it.
#pragma once

#include <string_view>

#include "platform/animation/animator_id.h"
#include "platform/core/event.h"
#include "platform/scene/scene.h"

namespace clamber {

class Obstacle final : public Component {
 public:
  enum class ObstacleType {
    None,
    SawWithBase,
    Lava,
    GasTrap,
    CircularSaw,
    MovingSpikes,
    LavaGeyser,
    MovingSaw,
    MovingCircular,
    Laser,
  };

  struct Config {
    ObstacleType type = ObstacleType::None;
    Template damageFX;
  } config;

  /// Raised when any obstacle kills the body.
  static Event<>& playerDie();

  /// The name of its type, as analytics report it.
  [[nodiscard]] std::string_view kindName() const;

 private:
  void OnTriggerEnter(const Contact& contact) override;
  void ShowHit(GameObject& victim, AnimatorId animatorTrigger);
};

}  // namespace clamber
