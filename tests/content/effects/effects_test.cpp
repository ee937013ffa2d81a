/*
 * Starts five one-shot effects together, checks after 0.2 seconds that each particle system found
 * has live particles, and after 3 more that the effects have removed themselves from the top
 * scene.
 */
#include "content/effects/effects.h"

#include "platform/render/particle_system.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using EffectsTest = AppTest;

TEST_F(EffectsTest, OneShotEffectsShowSomethingAndLeaveNothingBehind) {
  for (const Template& effect :
       {ConfettiEffect(), PoofEffect(), CoinCollectEffect(), DamageEffect(), HealSplashEffect()}) {
    Instantiate(effect);
  }
  RunSeconds(0.2F);
  for (const auto& system : FindAll<ParticleSystem>()) EXPECT_GT(system->particleCount(), 0);
  EXPECT_EQ(Scenes::top().children().size(), 5U);
  RunSeconds(3);
  EXPECT_THAT(Scenes::top().children(), testing::IsEmpty());
}

}  // namespace
}  // namespace clamber
