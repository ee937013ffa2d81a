/*
 * Runs rigid bodies through forces, resting contact, tipping, interpolation, moving platforms and
 * joints, and compares where they end up with simple sums. A test sets up a scene, steps it for a
 * fixed time and reads the body's own position or velocity. Where a body is interpolated, that
 * position differs from the one its object shows, and one test relies on the difference. A step
 * lasts 0.02 s, as the expected speeds imply.
 */
#include <cmath>

#include "physics_test.h"
#include "platform/physics/ball_joint.h"

namespace clamber {
namespace {

using RigidBodyTest = PhysicsTest;

TEST_F(RigidBodyTest, ForceModesExplosionsAndLocks) {
  const auto velocityAfter = [this](auto push) {
    RigidBody& ball =
        AddBall("ball", {}, {.mass = 4, .useGravity = false, .lockPosition = {.z = true}});
    push(ball);
    // The second step shows that a push acts during one step and is then used up.
    RunSteps(2);
    const Vec3 velocity = ball.velocity();
    DestroyImmediately(ball.gameObject());
    return velocity;
  };
  // For a push of 100 on a mass of 4, Force gives 100 / 4 * 0.02 = 0.5 and Acceleration 100 * 0.02
  // = 2, while Impulse gives 100 / 4 = 25 and VelocityChange the full 100. The push along z is
  // swallowed by the position lock.
  for (const auto& [mode, speed] : {std::pair(ForceMode::Force, 0.5F),
                                    {ForceMode::Acceleration, 2},
                                    {ForceMode::Impulse, 25},
                                    {ForceMode::VelocityChange, 100}}) {
    const auto push = [mode = mode](RigidBody& ball) { ball.AddForce({100, 0, 100}, mode); };
    EXPECT_THAT(velocityAfter(push), IsNear(kRight * speed, 1e-3F));
  }
  // The ball's centre is 1 from the blast of radius 3, so 1 - 1/3 of the force is left: 400 / 4 *
  // 0.02 = 2 upwards.
  const auto blast = [](RigidBody& ball) { ball.AddExplosionForce(600, {0, -1, 0}, 3); };
  EXPECT_THAT(velocityAfter(blast), IsNear(kUp * 2.0F, 1e-3F));
}

TEST_F(RigidBodyTest, BodiesComeToRestOnTheFloorHoweverFastABallFalls) {
  AddFloor();
  RigidBody& ball = AddBall("ball", {0, 5, 0});
  // At this speed the ball covers 4 units in a step, far more than the floor's thickness of 1, so
  // testing for overlap at the end of a step would let it through.
  ball.SetVelocity({0, -200, 0});
  GameObject& crate = CreateObject("crate", {3, 2, 0}, Euler(0, 0, 20));
  crate.Add<RigidBody>();
  // The shape sits on a child, so the body has to gather colliders from below its own object.
  crate.AddChild("shape").Add<BoxCollider>();

  RunSeconds(4);
  EXPECT_NEAR(ball.position().y, 0.5F, 0.02F);
  EXPECT_NEAR(crate.position().y, 0.5F, 0.02F);
  EXPECT_LT(Length(crate.Get<RigidBody>().velocity()), 0.02F);
}

/// Parts of a broken box, as a level makes them: they turn only about z and keep their depth.
TEST_F(RigidBodyTest, UprightPartsSettleFlatOnRockAndOnEachOther) {
  const std::vector<Vec3> rock = {{-6, 0, -1}, {6, 0, -1}, {5, -2, -1}, {-5, -2, -1},
                                  {-6, 0, 1},  {6, 0, 1},  {5, -2, 1},  {-5, -2, 1}};
  CreateObject("rock").Add<ConvexCollider>({.points = rock});
  const auto addPart = [](std::string name, Vec3 position, float turn) -> RigidBody& {
    GameObject& part = CreateObject(std::move(name), position, Euler(0, 0, turn));
    part.Add<BoxCollider>({.size = {0.6F, 0.4F, 0.5F}});
    return part.Add<RigidBody>({.mass = 0.5F,
                                .angularDrag = 1,
                                .lockPosition = {.z = true},
                                .lockRotation = {.x = true, .y = true}});
  };
  RigidBody& lower = addPart("lower", {0, 1, 0}, 30);
  RigidBody& upper = addPart("upper", {0.1F, 2.5F, 0}, -10);
  RigidBody& thrown = addPart("thrown", {-3, 3, 0}, 60);
  thrown.SetVelocity({4, -6, 0});

  RunSeconds(4);
  for (const RigidBody* part : {&lower, &upper, &thrown}) {
    SCOPED_TRACE(part->gameObject().name());
    EXPECT_LT(Length(part->velocity()), 0.02F);
    // Flat on a long side or a short one.
    const Quat turn = part->rotation();
    // The turn about z is reduced to the nearest quarter turn, so 0, 90 and 180 degrees count as
    // flat alike, and 91 reads as 1.
    const float degrees = std::remainder(2 * std::atan2(turn.z, turn.w) * 180 / kPi, 90.0F);
    EXPECT_NEAR(degrees, 0, 1);
  }
  // Gives the height of the part's underside. On its short side, where the sine of its turn is
  // near 1, it reaches 0.3 below its centre, otherwise 0.2.
  const auto bottom = [](const RigidBody& part) {
    const bool standing =
        std::abs(std::sin(2 * std::atan2(part.rotation().z, part.rotation().w))) > 0.5F;
    return part.position().y - (standing ? 0.3F : 0.2F);
  };
  EXPECT_NEAR(bottom(lower), 0, 0.02F);
  EXPECT_NEAR(bottom(thrown), 0, 0.02F);
  EXPECT_GT(bottom(upper), 0.35F);  // On the lower one, not through it.
}

// Contact points only where the two outlines meet: a part that hangs more than half over the edge
// of a pillar must tip off it, whichever side it hangs over.
TEST_F(RigidBodyTest, AnUprightPartTipsOffAPillarItHangsOver) {
  AddBox("pillar", {0, -1, 0}, {.size = {1, 2, 1}});
  for (const float side : {-1.0F, 1.0F}) {
    SCOPED_TRACE(side);
    // The part spans 0.3 to 2.3 while the pillar ends at 0.5, so just 0.2 of it is supported and
    // its centre lies beyond the edge.
    GameObject& part = AddBox("part", {side * 1.3F, 0.25F, 0}, {.size = {2, 0.5F, 1}}).gameObject();
    auto& body =
        part.Add<RigidBody>({.lockPosition = {.z = true}, .lockRotation = {.x = true, .y = true}});
    RunSeconds(2);
    EXPECT_LT(body.position().y, -1);
    // Cleared away so that the part for the other side starts with the pillar to itself.
    DestroyImmediately(part);
  }
}

// Seen along z the two are one square, so only their faces across z can keep them apart.
TEST_F(RigidBodyTest, AnUprightBoxFreeAlongZMeetsAFaceAcrossZ) {
  AddBox("fixed", {}, {});
  GameObject& box = AddBox("free", {0, 0, 3}, {}).gameObject();
  auto& body = box.Add<RigidBody>({.useGravity = false, .lockRotation = {.x = true, .y = true}});
  body.SetVelocity({0, 0, -4});
  // Unhindered, the box would reach z = -1 in this second. Half a unit of depth on either side
  // stops it at z = 1.
  RunSeconds(1);
  EXPECT_THAT(body.position(), IsNear(Vec3(0, 0, 1), 0.02F));
}

TEST_F(RigidBodyTest, InterpolatedObjectMovesEvenlyBetweenSteps) {
  RigidBody& ball = AddBall("ball", {}, {.useGravity = false, .interpolate = true});
  ball.SetVelocity({6, 0, 0});
  // Lets a few steps pass first, so that there are two step positions to show the object between.
  RunFrames(3);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = ball.gameObject().position().x;
    RunFrames();
    // At 6 units a second a frame of 1/60 s is worth 0.1. Without interpolation the object would
    // move by 0.12 in a frame with a step and stay put in one without.
    ASSERT_NEAR(ball.gameObject().position().x - before, 0.1F, 1e-3F);
  }

  // A new parent is no teleport back to where the object is shown.
  const Vec3 position = ball.position();
  ball.gameObject().SetParent(&CreateObject("parent", {30, 40, 0}, Euler(0, 0, 30)));
  EXPECT_EQ(ball.position(), position);
  // Setting the position, unlike changing the parent, does move the body, and in world space even
  // under a turned parent.
  ball.gameObject().SetPosition({0, 7, 0});
  EXPECT_THAT(ball.position(), IsNear(Vec3(0, 7, 0), 1e-3F));
}

TEST_F(RigidBodyTest, MovingPlatformCarriesWhatLiesOnItAndWhatIsParentedToIt) {
  auto& platform =
      AddFloor().gameObject().Add<RigidBody>({.isKinematic = true, .interpolate = true});
  auto& crate = AddBox("crate", {0, 0.5F, 0}, {}).gameObject().Add<RigidBody>();
  RigidBody& limb = AddBall("limb", {5, 0, 0}, kKinematic);
  limb.gameObject().SetParent(&platform.gameObject());

  for (int step = 0; step < 100; ++step) {
    platform.MovePosition(platform.position() + kRight * 0.02F);
    RunSteps();
  }
  // With no further MovePosition the platform comes to a halt, so its velocity must fall back to
  // zero.
  RunSteps(20);
  EXPECT_THAT(limb.position(), IsNear(Vec3(7, 0, 0), 1e-3F));
  // The platform went 100 * 0.02 = 2 to the right. The crate is carried by contact alone and may
  // slip a little, whereas the parented limb must match exactly.
  EXPECT_NEAR(crate.position().x, 2, 0.2F);
  EXPECT_EQ(platform.velocity(), Vec3());

  // The limb's centre is level with the floor's top, so once dynamic it has to be pushed out by
  // its radius of 0.5.
  limb.SetKinematic(false);
  RunSeconds(1);
  EXPECT_NEAR(limb.position().y, 0.5F, 0.02F);
}

TEST_F(RigidBodyTest, BallJointSwingsAtItsLength) {
  RigidBody& bob = AddBall("bob", {2, 0, 0}, {.drag = 2});
  // The anchor is relative to the bob, which puts the pivot at the world's origin, 2 units away.
  bob.gameObject().Add<BallJoint>({.anchor = {-2, 0, 0}});
  for (int step = 0; step < 400; ++step) {
    RunSteps();
    ASSERT_NEAR(Length(bob.position()), 2, 0.05F);
  }
  EXPECT_THAT(bob.position(), IsNear(Vec3(0, -2, 0), 0.05F));
}

}  // namespace
}  // namespace clamber
