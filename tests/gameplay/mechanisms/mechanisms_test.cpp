/*
 * Exercises the moving parts of a level: doors with their button, timed moves, a conveyor, a
 * self-righting body and lists of items to show or hide. Most tests trigger an action, run some
 * time and compare the pose with one worked out from the settings. The stabiliser's formula and
 * the item lists are checked directly, without running frames.
 */
#include "gameplay/mechanisms/button_trigger.h"
#include "gameplay/mechanisms/conveyor.h"
#include "gameplay/mechanisms/show_hide_items.h"
#include "gameplay/mechanisms/stabilizator.h"
#include "gameplay/mechanisms/transform_mover.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using MechanismsTest = AppTest;

TEST_F(MechanismsTest, DoorsOpenOnceAtOneSecondsPaceWhateverThePeriod) {
  // A period of 2 does not slow the door: after 0.75 s it has covered 3 of 4 units, as with a
  // period of 1. A period of 0.5 has already ended by then, with the door on its goal.
  const struct {
    float period;
    float xAfterThreeQuarters;
  } cases[] = {{1, 3}, {0.5F, 4}, {2, 3}};
  for (const auto& test : cases) {
    GameObject& door = CreateObject("Door", {0, 0, 3});
    GameObject& button = CreateObject("Button");
    auto& opener = button.Add<ButtonTrigger>({.doors = {{door, {4, 0, 0}, {0, 0, 90}}},
                                              .button = button,
                                              .buttonOffset = -kUp,
                                              .movePeriod = test.period});
    RunSeconds(0.5F);
    EXPECT_EQ(door.position(), Vec3(0, 0, 3));

    opener.DoAction();
    RunSeconds(0.75F);
    EXPECT_NEAR(door.position().x, test.xAfterThreeQuarters, 0.1);
    RunSeconds(1.5F);
    // A second press after the move has ended must leave door and button where they are.
    opener.DoAction();
    RunFrames(2);
    // The door's z of 3 is gone, so its goal is a position and not an offset.
    EXPECT_EQ(door.position(), Vec3(4, 0, 0));
    EXPECT_NEAR(door.up().x, -1, 1e-4);
    EXPECT_EQ(button.position(), -kUp);
  }
}

TEST_F(MechanismsTest, ATimedMoveEndsExactlyAtItsGoal) {
  GameObject& lever = CreateObject("Lever", {1, 0, 0});
  auto& mover = lever.Add<TransformMover>();
  RunFrames();
  mover.MoveObject({0, 8, 0}, 1, true);
  // A duration of zero turns the lever at once, while the move beside it goes on.
  mover.RotateObject({0, 0, 90}, 0, false);
  RunSeconds(0.25F);
  // SmoothStep(0.25) is 0.15625, so the lever has risen about 1.25 of its 8 units.
  EXPECT_NEAR(lever.position().y, 8 * SmoothStep(0.25F), 0.2);
  EXPECT_NEAR(lever.up().x, -1, 1e-4);
  RunSeconds(1);
  // The goal was relative: x stays at 1 and 8 is added to y.
  EXPECT_EQ(lever.position(), Vec3(1, 8, 0));

  mover.RestoreObject();
  // No frame runs in between, so restoring has to take effect immediately.
  EXPECT_EQ(lever.position(), Vec3(1, 0, 0));
  EXPECT_EQ(lever.up(), kUp);
}

TEST_F(MechanismsTest, AConveyorCarriesItsBodiesAndLoopsItsBlocks) {
  GameObject& belt = CreateObject("Belt");
  GameObject& blocks = belt.AddChild("Blocks");
  GameObject& limb = belt.AddChild("Limb");
  limb.Add<RigidBody>({.isKinematic = true});
  belt.Add<Conveyor>({.reverse = true,
                      .blockPrefabs = {[](GameObject& block) { block.SetName("a"); },
                                       [](GameObject& block) { block.SetName("b"); }},
                      .startPoint = belt.AddChild("Start"),
                      .endPoint = belt.AddChild("End", {2.5, 0, 0}),
                      .blocksParent = blocks,
                      .speed = 2});
  RunSeconds(1.25F);
  // Two units a second for 1.25 s is 2.5, negative because the belt is reversed.
  EXPECT_NEAR(limb.position().x, -2.5, 0.05);
  ASSERT_EQ(blocks.children().size(), 5U);
  // The prefabs take turns along the belt, a b a b a, so the fourth block is a "b".
  EXPECT_EQ(blocks.children()[3]->name(), "b");
  EXPECT_NEAR(blocks.children()[3]->position().x, 1.5 - 0.5, 0.1);
}

TEST_F(MechanismsTest, AStabiliserRightsItsBodyTheShortWayAndLeavesAnUprightOne) {
  // A tilt of 300 degrees is 60 the other way. The tilt also serves as the x position, which keeps
  // the planks apart.
  for (const float tilt : {0.0F, 30.0F, 300.0F}) {
    GameObject& plank = CreateObject("Plank", {tilt, 0, 0}, Euler(0, 0, tilt));
    plank.Add<BoxCollider>();
    plank.Add<RigidBody>({.useGravity = false});
    plank.Add<Stabilizator>({.speed = 10});
    for (int frame = 0; frame < 90; ++frame) {
      RunFrames();
      // The cosine of 60 degrees is 0.5, so a plank that turned the long way round would drop
      // below this bound at once.
      ASSERT_GT(plank.up().y, 0.49) << tilt;
    }
    EXPECT_NEAR(plank.up().x, 0, 0.01) << tilt;
  }
}

TEST_F(MechanismsTest, AStabiliserCapsItsPullAndSkipsAnAxisThatIsNotFinite) {
  EXPECT_EQ(Stabilizator::RightingSpin({}), Vec3());
  // The tilt is 120 degrees, yet the expected spin is 50 times pi/4, about -39.3, which is the
  // pull of a 45 degree tilt. An empty result would read as zero and fail.
  EXPECT_NEAR(Stabilizator::RightingSpin(Euler(0, 0, 120)).value_or(Vec3()).z, -50 * kPi / 4, 0.01);
  for (const float broken : {NAN, INFINITY}) {
    // No spin at all is different from the zero spin that an upright body gets above.
    EXPECT_FALSE(Stabilizator::RightingSpin(Quat(1, broken, 0, 0))) << broken;
  }
}

TEST_F(MechanismsTest, TheLastRowOfAnActionShowsAndThenHides) {
  GameObject& a = CreateObject("A");
  GameObject& b = CreateObject("B");
  b.SetActive(false);
  // Each row names an action, the items to show and the items to hide. In the second row a is in
  // both lists and ends hidden because hiding comes last; the first row alone would leave a shown
  // and b hidden.
  auto& board = CreateObject("Board").Add<ShowHideItems>(
      {.itemActions = {{Actions::onButton, {a}, {b}}, {Actions::onButton, {a, b}, {a}}}});
  // An action without a row changes nothing.
  board.DoAction(Actions::onRedFinish);
  EXPECT_TRUE(a.activeSelf() && !b.activeSelf());
  board.DoAction(Actions::onButton);
  EXPECT_TRUE(!a.activeSelf() && b.activeSelf());
}

}  // namespace
}  // namespace clamber
