/*
 * Checks that a vibration dropped by the cooldown or by a disabled setting doesn't start the
 * cooldown again.
 */
#include "apps/vibration/vibration_provider.h"

#include "common/player_data.h"
#include "engine/settings/senser_info.h"
#include "platform/scene/scene.h"
#include "support/app_test.h"

namespace clamber::apps {
namespace {

using VibrationProviderTest = AppTest;
using enum VibrationPattern;

TEST_F(VibrationProviderTest, OnlyAVibrationThatPlaysStartsTheCooldown) {
  auto& setting = Assets::Add<SenserInfo>("Vibration");
  CreateObject("Vibration").Add<VibrationProvider>({.vibroInfo = setting});
  const auto vibrateAfter = [this](int hundredths, VibrationPattern pattern) {
    RunFrames(hundredths, 0.01F);
    PlayerData::vibrationProvider->Vibrate(pattern);
  };

  vibrateAfter(1, Pop);
  vibrateAfter(5, Default);
  // 0.11 seconds after Pop but 0.06 after the dropped Default: it plays because the cooldown
  // counts from Pop.
  vibrateAfter(6, Peek);
  setting.SetEnable(false);
  vibrateAfter(20, Default);
  setting.SetEnable(true);
  // Just 0.01 seconds after a muted request, which must not have started a cooldown.
  vibrateAfter(1, Nope);
  EXPECT_THAT(services.vibrations, testing::ElementsAre(Pop, Peek, Nope));
}

}  // namespace
}  // namespace clamber::apps
