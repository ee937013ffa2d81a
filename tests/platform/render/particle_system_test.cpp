/*
 * Checks when particles appear and end, when the system destroys its object, and that it leaves
 * the shared random sequence untouched. The tests use fixed lifetimes and speeds, so that a count
 * after a given time can be foretold.
 */
#include "platform/render/particle_system.h"

#include "platform/scene/scene.h"
#include "support/app_test.h"

namespace clamber {
namespace {

class ParticleSystemTest : public AppTest {
 protected:
  static ParticleSystem& Make(ParticleSystem::Config config) {
    return CreateObject("Particles").Add<ParticleSystem>(std::move(config));
  }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateOnlyWhilePlayingAndWakesWhenTheRateRises) {
  auto& system = Make({.lifetime = {2, 2}, .maxParticles = 30});
  RunSeconds(0.5F);
  EXPECT_EQ(system.particleCount(), 0);

  system.SetRate(20);
  RunSeconds(1);
  EXPECT_NEAR(system.particleCount(), 20, 1);
  // The request for 100 is cut off at maxParticles.
  system.Emit(100);
  EXPECT_EQ(system.particleCount(), 30);

  system.Stop();
  RunSeconds(2.1F);
  EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, DestroysItsObjectOnlyOnceItHasPlayedAndTheAirIsClear) {
  const Ref<ParticleSystem> system =
      Make({.playOnEnable = false, .burst = 5, .destroyWhenDone = true, .lifetime = {1, 1}});
  // Longer than a particle lives, yet nothing has played, so the object must stay.
  RunSeconds(1.5F);
  ASSERT_TRUE(system);
  system->Play();
  RunSeconds(0.9F);
  ASSERT_TRUE(system);
  RunSeconds(0.2F);
  EXPECT_FALSE(system);
}

TEST_F(ParticleSystemTest, ParticlesEndWhenTheyLeaveTheListedVolumes) {
  auto& system = Make({.burst = 5, .spread = 0, .speed = {1, 1}, .lifetime = {9, 9}});
  // The two volumes meet at y = 0.5 and reach up to 1. Rising at 1 a second, particles cross from
  // one to the other alive, are at 0.9 at the first check and outside at 1.1, long before their
  // lifetime ends.
  system.AddVolume({{}, Vec3(0.5F)});
  system.AddVolume({{0, 0.75F, 0}, Vec3(0.25F)});
  RunSeconds(0.9F);
  EXPECT_EQ(system.particleCount(), 5);
  RunSeconds(0.2F);
  EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(ParticleSystemTest, StartsAfreshWhenItsObjectComesBack) {
  auto& system = Make({.rate = 10, .lifetime = {9, 9}});
  RunSeconds(1);
  system.gameObject().SetActive(false);
  system.gameObject().SetActive(true);
  RunSeconds(0.5F);
  // Had the earlier particles been kept, there would be about 15.
  EXPECT_NEAR(system.particleCount(), 5, 1);
}

TEST_F(ParticleSystemTest, LeavesTheGamesRandomSequenceAlone) {
  Random::Seed(7);
  Make({.burst = 5, .rate = 50});
  RunFrames(5);
  EXPECT_EQ(Random::Value(), RandomGenerator(7).Value());
}

}  // namespace
}  // namespace clamber
