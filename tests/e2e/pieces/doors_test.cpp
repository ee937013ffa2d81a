/*
 * Builds a shaft with doors, keys, switches, boxes or moving items in it and steers a creature
 * through to see how each piece behaves. Pieces refer to one another by the reference that Add
 * returns, so a door is added before the lock or switch that opens it, and a lock before its key.
 * Find uses the same reference to look a piece up once the level is running.
 */
#include "gameplay/breakables/destruction.h"
#include "gameplay/items/item.h"
#include "piece_test.h"

namespace clamber {
namespace {

using namespace std::string_literals;

TEST_F(PieceTest, AKeyOpensOnlyItsLock) {
  const TiledReference otherDoor = Add("door", {10, 30}, {4, 1});
  const TiledReference otherLock = Add("lock", {10, 19}, {}, {{"door", otherDoor}});
  // This key lies away from the shaft, so the second door must stay shut although the climb passes
  // its lock.
  Add("key", {3, 3}, {}, {{"lock", otherLock}});
  const TiledReference door = Add("door", {10, 26}, {4, 1});
  Add("key", {10, 15.5}, {}, {{"lock", Add("lock", {10, 24.8}, {}, {{"door", door}})}});
  Play(course);

  ASSERT_TRUE(ClimbTo(27, 20));
  // The door has slid by its own width of 4, from x = 10 to 14, and left the shaft open.
  EXPECT_EQ(Find("door", door).position(), Vec3(14, 26, 0));
  EXPECT_FALSE(ClimbTo(30, 4));
  EXPECT_EQ(Find("door", otherDoor).position(), Vec3(10, 30, 0));
  EXPECT_FALSE(Find("lock", otherLock).Get<Item>().collected());
}

TEST_F(PieceTest, ASwitchOpensItsDoorsAndTheyLeaveTheLimbsBehind) {
  // Together the two halves close the shaft from x = 8 to 12. They part by 4 each, to 5 and 15.
  const TiledReference left = Add("door", {9, 19}, {2, 1}, {{"moveX", -4.0}});
  const TiledReference right = Add("door", {11, 19}, {2, 1}, {{"moveX", 4.0}});
  Add("switch", {8, 17.5}, {}, {{"heading", "right"s}, {"door", left}, {"door2", right}});
  Play(course);

  ASSERT_TRUE(Steer({0, 1}, [] {
    for (const Ref<BallMover>& limb : body().balls()) {
      // Checked while the climb goes on, so a limb that was dragged along by a door is noticed
      // even if it gets back later.
      EXPECT_LT(std::abs(limb->gameObject().position().x - 10), 2.5);
    }
    return position().y > 22;
  }));
  EXPECT_EQ(Find("door", left).position().x, 5);
  EXPECT_EQ(Find("door", right).position().x, 15);
}

TEST_F(PieceTest, BoxesInTheWayAreSmashedAndTheirPartsVanish) {
  const TiledReference box = Add("box", {10, 18}, {4, 1.5});
  Play(course);
  const GameObject& parts = *Find("box", box).Get<Destruction>().config.boxParts;
  ASSERT_TRUE(ClimbTo(21));
  EXPECT_TRUE(parts.activeSelf());
  EXPECT_TRUE(game->StepUntil([&] { return parts.children().empty(); }));
}

TEST_F(PieceTest, ADollBesideTheStartWaitsForTheLevelToBeStarted) {
  // The finish is just 5 above the start, near enough to be reached without climbing far. Five
  // seconds in the menu must not complete the level before "play" is tapped.
  course = playtest::Course({{10, 6}, {10, 11}});
  playtest::ReachMenu(Launch({.levelFile = dataFolder.Write("short.tmx", course.ToText())}));
  game->StepSeconds(5);
  game->Tap("play");
  EXPECT_TRUE(Steer({0, 1}, [] { return playtest::Driver::state().completed; }));
}

TEST_F(PieceTest, AHandTakesACoinFromItsCarrierWhichThenStops) {
  const TiledReference coin = Add("moving-coin", {9, 17}, {}, {{"moveX", 2.0}});
  Play(course);
  ASSERT_TRUE(Steer({0, 1}, [] { return playtest::Driver::state().coins == 1; }));
  game->StepSeconds(0.7F);
  // The carrier has come to rest 1 along its path of 2, and does not go on without the coin.
  EXPECT_EQ(Find("moving-coin", coin).FindChild("Traveller")->position(), Vec3(10, 17, 0));
}

TEST_F(PieceTest, AMovingDollIsCaughtAndWinsTheLevel) {
  // Changes the course's own finish in place. It keeps its id, by which the running level finds it
  // below.
  TiledObject& doll = course.finish();
  doll.type = "moving-finish";
  doll.position = {9, 20};
  doll.properties = {{"moveX", 2.0}};
  Play(course);
  const GameObject& carrier = *Find("moving-finish", {doll.id}).FindChild("Traveller");
  // The path runs from x = 9 to 11, so this waits until the doll is almost at its far end and has
  // clearly moved.
  ASSERT_TRUE(game->StepUntil([&] { return carrier.position().x > 10.9; }));
  EXPECT_TRUE(Steer({0, 1}, [] { return playtest::Driver::state().completed; }));
}

}  // namespace
}  // namespace clamber
