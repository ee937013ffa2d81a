// Honouring a setting: a win vibrates the device only if the first registered setting is on.
#pragma once

#include "engine/injection/di_container.h"
#include "engine/settings/senser_info.h"
#include "engine/status/game_statue.h"
#include "engine/status/level_status.h"
#include "platform/core/services.h"
#include "platform/scene/component.h"
#include "platform/services/vibrator.h"

namespace clamber::examples {

class AudioExample final : public Component, public ILevelCompleted {
 public:
  void LevelCompleted() override {
    if (DIContainer::AsSingleton(DIContainer::Bind<ISenser>())->isEnable()) {
      Services::Get<IVibrator>().Vibrate(VibrationPattern::Default);
    }
  }

 private:
  void OnEnable() override { GameStatue<ILevelCompleted>::Subscribe(this); }
  void OnDisable() override { GameStatue<ILevelCompleted>::Unsubscribe(this); }
};

}  // namespace clamber::examples
