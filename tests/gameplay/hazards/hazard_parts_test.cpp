/*
 * Runs four hazard parts in a small live scene and checks them through what a player would notice:
 * position, collider state, particle effects and velocity. Time is advanced in chosen slices, and
 * each expected number follows from the settings given to the part. The slices add up within a
 * test, so changing one shifts the later checks.
 */
#include "gameplay/hazards/area_damage.h"
#include "gameplay/hazards/area_force.h"
#include "gameplay/hazards/laser.h"
#include "gameplay/hazards/moving_obstacle.h"
#include "gameplay/tags.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/scene/scene.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using HazardPartsTest = AppTest;

TEST_F(HazardPartsTest, AMovingObstacleEasesBetweenItsEndsAndRestsAtEach) {
  // The same path is expected with a kinematic body and without one.
  for (const bool withBody : {false, true}) {
    GameObject& saw = CreateObject("Carriage", {10, 0, 0}).AddChild("Saw", {0, 5, 0});
    if (withBody) saw.Add<RigidBody>({.isKinematic = true});
    auto& mover = saw.Add<MovingObstacle>({.isMoving = true,
                                           .isRotating = true,
                                           .movePeriod = 2,
                                           .rotateSpeed = 45,
                                           .forwardPause = 0.5F,
                                           .backwardPause = 2,
                                           .moveAmplitude = {2, 0, 0},
                                           .rotateAxis = kForward,
                                           .randomStartPosition = false,
                                           .randomStartRotation = false});
    // Each call moves the clock on, so the checks below read the saw at 0.5, 2, 2.5, 3.6 and 6.5
    // seconds.
    const auto xAfter = [&](float seconds) {
      RunSeconds(seconds);
      return saw.position().x;
    };
    // The saw starts from the far end at 12 and takes two seconds to ease to 8. It waits there for
    // forwardPause, 0.5 s, eases back to 12 and waits for backwardPause, 2 s. The centre is 10
    // because the parent stands there.
    EXPECT_NEAR(xAfter(0.5F), 11.41, 0.12);
    EXPECT_NEAR(xAfter(1.5F), 8, 0.02);
    // Two seconds at 45 degrees a second make a quarter turn, which brings up round to -x.
    EXPECT_NEAR(saw.up().x, -1, 0.02);
    EXPECT_NEAR(xAfter(0.5F), 8, 0.001);
    EXPECT_NEAR(xAfter(1.1F), 10, 0.2);
    EXPECT_NEAR(xAfter(2.9F), 12, 0.001);

    // Stopping brings the saw back to its placed position and rotation; it does not freeze where
    // it was.
    mover.StopMoving();
    EXPECT_NEAR(xAfter(1), 10, 0.001);
    EXPECT_NEAR(saw.up().y, 1, 0.001);
  }
}

TEST_F(HazardPartsTest, ATimedAreaWarnsBeforeItDamages) {
  GameObject& trap = CreateObject("Trap");
  auto& area = trap.Add<BoxCollider>({.isTrigger = true});
  auto& jet = trap.Add<ParticleSystem>({.rate = 10});
  auto& signal = trap.Add<ParticleSystem>({.rate = 10});
  trap.Add<AreaDamage>({.obstacleArea = area, .areaSFX = jet, .signalSFX = signal});

  std::string seen;
  // A quarter second of offset keeps the samples, half a second apart, away from the moments when
  // the phase changes.
  RunSeconds(0.25F);
  for (int i = 0; i < 12; ++i) {
    // The first match wins, so an enabled collider hides whichever effects are still playing. Six
    // samples make one cycle of three seconds: two idle, two warning, one with the jet alone and
    // one that damages.
    seen += area.enabled() ? 'X' : jet.isPlaying() ? 'j' : signal.isPlaying() ? '!' : '.';
    // At 1.75 s, late in the warning, the signal emits far more than its configured 10.
    if (i == 3) {
      EXPECT_NEAR(signal.config.rate, 75, 4);
    }
    RunSeconds(0.5F);
  }
  EXPECT_EQ(seen, "..!!jX..!!jX");
}

TEST_F(HazardPartsTest, ALaserEndsAtWhatItHits) {
  GameObject& gun = CreateObject("Gun");
  GameObject& ray = gun.AddChild("Ray");
  GameObject& sparks = gun.AddChild("Sparks");
  GameObject& steam = gun.AddChild("Steam");
  gun.Add<Laser>({ray, LayerMask::All(), sparks, steam, ray.Add<MeshRenderer>(), {kWhite, kBlack}});
  RunFrames();
  // With nothing in the way the ray takes its full range, and neither end effect shows.
  EXPECT_EQ(ray.localScale().y, Laser::kRange);
  EXPECT_FALSE(sparks.activeSelf() || steam.activeSelf());

  // The near face of a unit box centred at 6.5 is at 6, which is where the ray has to end.
  CreateObject("Wall", {0, 6.5, 0}).Add<BoxCollider>();
  RunFrames();
  EXPECT_NEAR(ray.localScale().y, 6, 0.01);
  EXPECT_TRUE(sparks.activeSelf() && !steam.activeSelf());

  GameObject& water = CreateObject("Water", {0, 3.5, 0});
  water.SetTag(Tags::kWater);
  water.Add<BoxCollider>({.isTrigger = true});
  // Water does not stop the ray: steam rises where it enters, at 3, while the sparks stay on the
  // wall at 6.
  RunFrames();
  EXPECT_TRUE(steam.activeSelf());
  EXPECT_NEAR(steam.position().y, 3, 0.01);
  EXPECT_NEAR(sparks.position().y, 6, 0.01);
}

TEST_F(HazardPartsTest, APushFallsOffWithTheSquareOfTheDistance) {
  GameObject& zone = CreateObject("Zone");
  zone.Add<BoxCollider>({.size = Vec3(20), .isTrigger = true});
  zone.Add<AreaForce>({.maxForce = {0, 0, 8}, .minForce = {0, 0, 4}, .varForce = true});
  std::vector<RigidBody*> bodies;
  for (const float x : {0.0F, 2.0F, 6.0F}) {
    GameObject& ball = CreateObject("Ball", {x, 0, 0});
    ball.Add<SphereCollider>();
    bodies.push_back(&ball.Add<RigidBody>({.useGravity = false}));
  }
  RunSeconds(0.1F);
  // The balls are alike and pushed for equal times, so dividing by the centre ball's speed leaves
  // the ratio of forces. A force of 8 at the centre, 7 at two units and the minimum of 4 at six
  // units gives 7/8 and 1/2.
  const float full = bodies[0]->velocity().z;
  EXPECT_GT(full, 0.4);
  EXPECT_NEAR(bodies[1]->velocity().z / full, 7.0 / 8, 0.01);
  EXPECT_NEAR(bodies[2]->velocity().z / full, 0.5, 0.01);
}

}  // namespace
}  // namespace clamber
