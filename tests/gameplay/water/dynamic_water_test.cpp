/*
 * Drops, launches and withholds bodies around a pool, then reads the surface height column by
 * column. A body that falls in pushes the surface down, one that leaves lifts it, and the
 * disturbance spreads to the neighbouring columns and dies away. Random waves and a pool with too
 * few columns are tested separately.
 */
#include "gameplay/water/dynamic_water.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "support/app_test.h"

namespace clamber {
namespace {

/// A pool from x = 10 to 20, with its surface at y = 5 and a column at each unit.
class DynamicWaterTest : public AppTest {
 protected:
  // Eleven columns over ten units stand one unit apart. The pool's origin is at (10, 1), so the
  // collider's centre offset of (5, 2) makes it fill x 10 to 20 and y 1 to 5.
  static DynamicWater& Pool(float forceWaves, int quality = 11) {
    GameObject& pool = CreateObject("Pool", {10, 1, 0});
    return pool.Add<DynamicWater>({
        .sizeX = 10,
        .sizeY = 4,
        .quality = quality,
        .meshRendererFront = pool.Add<MeshRenderer>(),
        .meshRendererTop = pool.Add<MeshRenderer>(),
        .boxColliders = {pool.Add<BoxCollider>({{10, 4, 2}, {5, 2, 0}, true})},
        .forceWaves = forceWaves,
        .bubbleTrailGO = [](GameObject& trail) { trail.Add<ParticleSystem>(); },
    });
  }

  static GameObject& Ball(Vec3 position, float speed, bool isTrigger = false) {
    GameObject& ball = CreateObject("Ball", position);
    ball.Add<SphereCollider>({.radius = 0.4F, .isTrigger = isTrigger});
    // Without gravity the ball keeps this speed, so the step in which it meets the water can be
    // predicted.
    ball.Add<RigidBody>({.useGravity = false}).SetVelocity(kUp * speed);
    return ball;
  }

  void RunSteps(int count) { RunFrames(count, 0.02F); }
};

TEST_F(DynamicWaterTest, AFallingBodyDentsTheSurfaceWhichRipplesAndSettles) {
  const DynamicWater& water = Pool(0);
  const GameObject& ball = Ball({13, 5.65F, 0}, -5);
  RunSteps(1);
  // Stops at the first dent, before it spreads. The ball's underside starts 0.25 above the water
  // and sinks 0.1 a step, so ten steps are ample.
  for (int i = 0; i < 10 && water.GetVerticeY(13) == 5; ++i) RunSteps(1);
  // Speed times mass times the factor, in the first step.
  EXPECT_NEAR(water.GetVerticeY(13), 4.95, 1e-3);
  // A lookup takes the column to its left: 13.9 reads column 13 and 12.9 the untouched column 12.
  // Outside the pool the answer is 0.
  EXPECT_EQ(water.GetVerticeY(13.9F), water.GetVerticeY(13));
  EXPECT_EQ(water.GetVerticeY(12.9F), 5);
  EXPECT_EQ(water.GetVerticeY(9.9F), 0);
  EXPECT_NE(ball.FindInChildren<ParticleSystem>(), nullptr);

  RunSteps(10);
  EXPECT_LT(water.GetVerticeY(15), 4.99);
  const MeshPtr& front = water.config.meshRendererFront->config.mesh;
  // Mesh vertices are relative to the pool, which stands at y = 1. Vertex 5 is the column at x =
  // 15.
  EXPECT_FLOAT_EQ(front->vertices()[5].position.y + 1, water.GetVerticeY(15));
  RunSteps(150);
  EXPECT_NEAR(water.GetVerticeY(13), 5, 1e-3);
}

TEST_F(DynamicWaterTest, ABodyThatJumpsOutLiftsItAndATriggerDoesNothing) {
  const DynamicWater& water = Pool(0);
  const GameObject& jumper = Ball({11, 4.9F, 0}, 5);
  Ball({19, 5.65F, 0}, -5, true);
  // In nine steps the jumper rises 0.9 and clears the surface, and the trigger ball sinks far
  // enough that a solid one would have left a dent.
  RunSteps(9);
  EXPECT_GT(water.GetVerticeY(11), 5.04);
  EXPECT_NEAR(water.GetVerticeY(19), 5, 1e-4);
  // The bubble trail belongs to bodies that fall in, so the jumper gets none.
  EXPECT_TRUE(jumper.children().empty());
}

TEST_F(DynamicWaterTest, RandomWavesKeepItMoving) {
  const DynamicWater& water = Pool(0.01F);
  RunSteps(200);
  float ripple = 0;
  // Absolute values keep crests and troughs from cancelling out. The upper bound catches waves
  // that build up without limit.
  for (int x = 10; x <= 20; ++x) ripple += std::abs(water.GetVerticeY(static_cast<float>(x)) - 5);
  EXPECT_GT(ripple, 0.01);
  EXPECT_LT(ripple, 0.5);
}

TEST_F(DynamicWaterTest, NeedsTwoColumns) {
  Pool(0.01F, 1);
  RunSteps(3);
  // The failure shows up as a logged error while the scene runs, not as an exception from Pool.
  ExpectError("at least two columns");
}

}  // namespace
}  // namespace clamber
