// The scene's haptic feedback, found through PlayerData. It honours the player's setting, and drops
// requests that come too close together.
#pragma once

#include "platform/scene/component.h"
#include "platform/services/vibrator.h"

namespace clamber {
class SenserInfo;
}

namespace clamber::apps {

class VibrationProvider final : public Component {
 public:
  using VibrationType = VibrationPattern;

  struct Config {
    Ref<SenserInfo> vibroInfo;
    float delay = 0.1F;  ///< Seconds of game time after a vibration in which no other plays.
  } config;

  void Vibrate(VibrationType type);

 private:
  void OnCreate() override;

  double _canVibrateTime = 0;
};

}  // namespace clamber::apps
