/*
 * Runs ropes between ball bodies in a physics scene and checks where the bodies and the rope's
 * particles come to rest. Each test lays out its bodies, joins two of them through Tie, lets
 * simulated time pass and only then reads lengths or positions, since a rope needs time to settle.
 * Obstacles count for a rope by layer: the fixture's world knows kObstacleLayer alone, so a
 * collider left on another layer is there to be ignored.
 */
#include "platform/rope/rope.h"

#include "../physics/physics_test.h"
#include "platform/rope/rope_world.h"

namespace clamber {
namespace {

class RopeTest : public PhysicsTest {
 protected:
  static constexpr int kObstacleLayer = 6;

  Rope& Tie(RigidBody& start, RigidBody& end, float restLength = 1) {
    return CreateObject("rope").Add<Rope>(
        {.world = world, .start = start, .end = end, .restLength = restLength});
  }

  // Initialised after the PhysicsTest base is constructed, so the object is created in a scene
  // that is already set up.
  RopeWorld& world = CreateObject("world").Add<RopeWorld>({.obstacles = {kObstacleLayer}});
};

TEST_F(RopeTest, HangingLoadStretchesItByItsStiffnessAndComesToRest) {
  constexpr float kMass = 14;
  RigidBody& load = AddBall("load", {0, -1.1F, 0}, {.mass = kMass, .drag = 5});
  Rope& rope = Tie(load, AddBall("hook", {}, kKinematic));
  RunSeconds(8);

  // At rest the pull of the rope equals the weight, so weight divided by stretch gives the
  // stiffness. The high drag lets the load settle within the eight seconds.
  const float stiffness = kMass * -Physics::kGravity.y / (rope.currentLength() - rope.restLength());
  EXPECT_THAT(stiffness, testing::AllOf(testing::Gt(80), testing::Lt(115)));
  EXPECT_LT(Length(load.velocity()), 1e-3F);

  const float length = rope.currentLength();
  rope.SetStretchingScale(0.25F);
  RunSeconds(8);
  // The rest length is 1, so a scale of 0.25 takes 0.75 off it while the same load keeps the same
  // stretch.
  EXPECT_NEAR(rope.currentLength(), length - 0.75F, 0.02F);
}

TEST_F(RopeTest, OnlyADynamicAttachmentPullsItsBody) {
  RigidBody& limb = AddBall("limb", {6, 0, 0}, {.mass = 0.2F, .drag = 2, .useGravity = false});
  Rope& rope = Tie(AddBall("body", {}, kKinematic), limb, 2);
  rope.SetEndAttachment(RopeAttachment::Static);
  RunSeconds(1);
  // Without gravity only the rope could move the limb, so an exact comparison holds although the
  // rope is stretched from 2 to 6.
  EXPECT_EQ(limb.position(), Vec3(6, 0, 0));
  EXPECT_NEAR(rope.currentLength(), 6, 0.05F);

  rope.SetEndAttachment(RopeAttachment::Dynamic);
  RunSeconds(3);
  EXPECT_LT(Length(limb.position()), 2.1F);
  EXPECT_EQ(rope.InterpolatedPoints().back(), limb.gameObject().position());
}

TEST_F(RopeTest, FreeEndWithoutAColliderStaysOutOfObstacles) {
  AddFloor().gameObject().SetLayer(kObstacleLayer);
  // With no collider the limb would fall through the floor, and a rope of length 4 hung at height
  // 1 would let it.
  auto& limb = CreateObject("limb", {1, 1, 0}).Add<RigidBody>({.mass = 0.2F});
  Tie(AddBall("body", {0, 1, 0}, kKinematic), limb, 4);
  RunSeconds(2);
  EXPECT_GT(limb.position().y, 0);
}

// A particle skips the obstacles it is known to be clear of until it has come that far, so a rope
// that is swept fast against a thin post must still catch on it rather than pass through.
TEST_F(RopeTest, CatchesOnAThinPostWhenSweptFast) {
  AddBox("post", {}, {.size = {0.1F, 10, 2}}).gameObject().SetLayer(kObstacleLayer);
  RigidBody& top = AddBall("top", {-1, 2, 0}, kKinematic);
  RigidBody& bottom = AddBall("bottom", {-1, -2, 0}, kKinematic);
  Rope& rope = Tie(top, bottom, 4);
  for (int step = 1; step <= 10; ++step) {  // 0.3 a step: the post and a particle each side.
    // Steps three and four put the ends at x = -0.1 and 0.2, so they jump the post, which spans
    // -0.05 to 0.05, in a single step.
    top.MovePosition({-1 + 0.3F * static_cast<float>(step), 2, 0});
    bottom.MovePosition({-1 + 0.3F * static_cast<float>(step), -2, 0});
    RunSteps();
  }
  RunSeconds(1);
  const std::span<const Vec3> particles = rope.particles();
  // The first and last particles are left out because they go with the ends, which finish at x =
  // 2.
  for (const Vec3& particle : particles.subspan(1, particles.size() - 2)) {
    EXPECT_LT(particle.x, 0);
  }
}

TEST_F(RopeTest, SagsAlongTheWorldsOwnGravityOntoObstaclesOnly) {
  world.gameObject().SetRotation(Euler(0, 0, 180));
  AddBox("pane", {0, 0.8F, 0}, {.size = {2, 0.4F, 2}});
  AddBox("ceiling", {0, 2, 0}, {.size = {20, 1, 2}}).gameObject().SetLayer(kObstacleLayer);
  Rope& rope =
      Tie(AddBall("left", {-2, 0, 0}, kKinematic), AddBall("right", {2, 0, 0}, kKinematic), 8);
  RunSeconds(4);
  // Turned by 180 degrees, the world pulls the rope up. It passes the pane, which is not on the
  // obstacle layer, and rests one particle radius below the ceiling's underside at 2 - 0.5 = 1.5.
  EXPECT_NEAR(rope.particles()[3].y, 1.5F - rope.config.particleRadius, 0.01F);

  // Nothing is asserted after this: the steps only have to run with one end's object gone.
  Destroy(rope.config.end->gameObject());
  RunSteps(3);
}

}  // namespace
}  // namespace clamber
