/*
 * Sends the creature over walls, platforms, draughts and water, and measures how its limbs and
 * body respond. The wall tests share a narrow shaft whose right side is left open for a lining of
 * the material under test; the others lay a course of their own or use the default shaft.
 * Measurements are taken only after the creature has been steered into place, and most compare a
 * position or state before and after some game time.
 */
#include "piece_test.h"
#include "platform/ui/canvas.h"

namespace clamber {
namespace {

using namespace std::string_literals;
using playtest::Course;

/// The shaft is 6 wide, so that a piece 1 thick fits against its right wall.
class LinedShaftTest : public PieceTest {
 protected:
  // The shaft spans x = 7 to 13. The left wall fills 7 to 8 all the way up; the right one fills 12
  // to 13 but ends at y = 14, where the lining begins.
  LinedShaftTest() {
    course = Course({{10, 6}, {10, 36}}, 6);
    Add("wall", {7.5, 20}, {1, 34});
    Add("wall", {12.5, 8.5}, {1, 11});
  }

  /// Climbs until a limb holds a new piece of lining from y = 14 to 22, and answers the limb.
  BallMover& GrabLining(const std::string& type, std::vector<TiledProperty> properties) {
    // The face lies at x = 12.4 - 0.4 = 12, flush with the still wall below, and 0.2 stays free
    // behind it.
    const TiledReference piece = Add(type, {12.4, 18}, {0.8, 8}, std::move(properties));
    Play(course);
    const GameObject& lining = Find(type, piece);
    // Clear of the seam, where the still wall would take it over.
    Steer({0, 1},
          [&] { return LimbOn(lining) && LimbOn(lining)->gameObject().position().y > 14.5; });
    return *Ref<BallMover>(LimbOn(lining));
  }
};

TEST_F(LinedShaftTest, AWallCrumblesUnderALimb) {
  const BallMover& limb = GrabLining("crumbling-wall", {{"delay", 3.0}});
  const float height = limb.gameObject().position().y;
  game->StepSeconds(1);
  EXPECT_EQ(limb.currentState(), BallState::Sticked);
  // Four seconds after the grab in all, past the delay of 3.
  game->StepSeconds(3);
  EXPECT_EQ(limb.currentState(), BallState::MidAir);
  EXPECT_LT(limb.gameObject().position().y, height - 1);
  EXPECT_TRUE(limb.alive);
}

TEST_F(LinedShaftTest, AMovingWallCarriesALimb) {
  const BallMover& limb =
      GrabLining("moving-wall", {{"moveY", 1.5}, {"period", 1.0}, {"pause", 0.0}});
  float lowest = limb.gameObject().position().y;
  float highest = lowest;
  // The steps have to take in both ends of the travel, or the spread measured below falls short of
  // 1.5.
  for (int i = 0; i < 130; ++i) {
    game->Step();
    lowest = std::min(lowest, limb.gameObject().position().y);
    highest = std::max(highest, limb.gameObject().position().y);
  }
  EXPECT_EQ(limb.currentState(), BallState::Sticked);
  EXPECT_NEAR(highest - lowest, 1.5, 0.05);
}

TEST_F(LinedShaftTest, AConveyorDragsALimb) {
  const BallMover& limb = GrabLining("conveyor", {{"heading", "up"s}, {"speed", 0.8}});
  const Vec3 from = limb.gameObject().position();
  game->StepSeconds(1);
  // One second at speed 0.8 gives 0.8 upwards; the distance also catches any sideways drift.
  EXPECT_LT(Distance(limb.gameObject().position(), from + kUp * 0.8F), 0.05);
}

TEST_F(LinedShaftTest, NoLimbHoldsOnIce) {
  Add("ice", {12.5, 18}, {1, 8});
  Play(course);
  int touches = 0;
  int held = 0;
  ASSERT_TRUE(Steer({0, 1}, [&] {
    const auto isOnIce = [](const Ref<BallMover>& limb) {
      const Vec3 at = limb->gameObject().position();
      // The ice has its face at x = 12 and starts at y = 14, so the margins leave out limbs on the
      // still wall below.
      return limb->currentState() == BallState::Sticked && at.x > 11.9 && at.y > 14.3;
    };
    held = std::any_of(body().balls().begin(), body().balls().end(), isOnIce) ? held + 1 : 0;
    touches += held;
    EXPECT_LE(held, 2);
    return touches > 2 || position().y > 20;
  }));
  // The climb may also end by height alone, so this makes sure that the ice was touched.
  EXPECT_GT(touches, 0);
}

TEST_F(PieceTest, APlatformTipsUnderTheCreatureAndRightsItself) {
  course = Course({{6, 10}, {40, 10}}, 5);
  const TiledReference platform = Add("platform", {21, 8.6}, {5, 0.6});
  Play(course);
  const GameObject& plank = *Find("platform", platform).FindChild("Plank");
  float tilt = 0;
  ASSERT_TRUE(Steer({1, 0}, [&] {
    // The sideways part of the plank's up vector is the sine of its tilt: 0.6 is about 37 degrees.
    // Either direction counts.
    tilt = std::max(tilt, std::abs(plank.up().x));
    return position().x > 29;
  }));
  EXPECT_GT(tilt, 0.05);
  EXPECT_LT(tilt, 0.6);
  game->StepSeconds(3);
  EXPECT_NEAR(plank.up().x, 0, 0.01);
  EXPECT_LT(Distance(plank.position(), Vec3(21, 8.6, 0)), 0.02);
}

TEST_F(PieceTest, ADraughtSlowsTheClimb) {
  // Blows from y = 22 to 32, so the stretch from 13 to 19 is calm and the equally long one from 23
  // to 29 lies wholly inside.
  Add("push-zone", {10, 27}, {4, 10}, {{"heading", "down"s}});
  Play(course);
  const auto framesFor = [&](float from, float to) {
    ClimbTo(from);
    const auto start = playtest::Driver::state().frame;
    EXPECT_TRUE(ClimbTo(to));
    return static_cast<float>(playtest::Driver::state().frame - start);
  };
  const float calm = framesFor(13, 19);
  EXPECT_GT(framesFor(23, 29), 1.1F * calm);
}

TEST_F(PieceTest, TheCreatureSwimsWhereThereIsNoWallToHold) {
  course = Course({{6, 20}, {13, 20}, {13, 4}, {30, 4}}, 4, Course::Sides::Right);
  // Covers x = 11 to 39 and y = 2 to 16, so the swim from x = 20 stays in the water.
  Add("water", {25, 9}, {28, 14});
  Play(course);
  ASSERT_TRUE(Steer({0.6F, -0.8F}, [] { return body().inWater(); }));
  ASSERT_TRUE(Steer({1, 0}, [] { return position().x > 20; }));

  const Vec3 from = position();
  ASSERT_TRUE(Steer(
      {0.99F, 0.1F}, [&] { return position().x > from.x + 5; }, 4));
  EXPECT_NEAR(position().y, from.y, 2);
  EXPECT_EQ(body().fixedBalls(), 0);
}

TEST_F(PieceTest, AHintGivesWayToTheBody) {
  const TiledReference hint = Add("hint", {10, 15}, {3.6, 1.3}, {{"text", "Up"s}});
  Play(course);
  game->StepSeconds(0.5F);
  const CanvasGroup& card = *Ref<CanvasGroup>(Find("hint", hint).FindInChildren<CanvasGroup>());
  EXPECT_GT(card.alpha(), 0.99);
  ASSERT_TRUE(ClimbTo(15));
  // At y = 15 the body is at the centre of the card, and at 19 it is well above its top edge at
  // 15.65.
  EXPECT_LT(card.alpha(), 0.05);
  ASSERT_TRUE(ClimbTo(19));
  EXPECT_GT(card.alpha(), 0.9);
}

}  // namespace
}  // namespace clamber
