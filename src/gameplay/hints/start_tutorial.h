// Shows a hand that points along the level's route when the player has not steered for a while.
#pragma once

#include <vector>

#include "platform/scene/game_object.h"

namespace clamber {

class StartTutorial final : public Component {
 public:
  struct Config {
    std::vector<Vec3> points;  ///< The way points, in order.
    float showPeriod = 3;      ///< Seconds of idleness before the hand appears.
    float pointDistance = 2;   ///< A way point this near counts as reached.
  } config;

 private:
  void OnUpdate() override;

  std::size_t _nextPoint = 0;
  float _waitTime = 0;
};

}  // namespace clamber
