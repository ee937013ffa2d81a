/*
 * Plays a vibration only if the setting allows it and the last pause is over.
 */
#include "apps/vibration/vibration_provider.h"

#include "common/player_data.h"
#include "engine/settings/senser_info.h"
#include "platform/core/services.h"
#include "platform/core/time.h"

namespace clamber::apps {

void VibrationProvider::OnCreate() { PlayerData::vibrationProvider = this; }

void VibrationProvider::Vibrate(VibrationType type) {
  if (!config.vibroInfo->isEnable() || Time::now() <= _canVibrateTime) return;
  Services::Get<IVibrator>().Vibrate(type);
  // Dropped requests do not extend the pause: one played at 5.0 with a delay of 0.5 blocks others
  // through 5.5.
  _canVibrateTime = Time::now() + config.delay;
}

}  // namespace clamber::apps
