#include "playtest/bot/bot.h"

#include "course_test.h"

namespace clamber {
namespace {

using playtest::Course;
using playtest::PlayLevel;

using BotTest = CourseTest;

TEST_F(BotTest, LeavesTheRouteForAKeyAndForCoinsOnlyWhenAsked) {
  // The way to the finish turns off from a shaft that goes on to a key and a coin.
  Course course({{10, 6}, {10, 16}, {32, 16}}, 4, Course::Sides::Right);
  course.Add("wall", {7, 28}, {2, 22});
  course.Add("wall", {23, 28}, {22, 20});
  const int door = course.Add("door", {24, 16}, {1, 4}).id;
  TiledObject& lock = course.Add("lock", {22.8F, 16});
  lock.properties = {{"door", TiledReference{door}}};
  const int lockId = lock.id;
  course.Add("key", {10, 25}).properties = {{"lock", TiledReference{lockId}}};
  course.Add("coin", {10, 34});

  Play(course);
  playtest::BotResult result = PlayLevel(*game);
  EXPECT_EQ(NameOf(result.outcome), "won");
  EXPECT_EQ(result.coinsLeft, 1);

  Restart();
  result = PlayLevel(*game, {.allCoins = true});
  EXPECT_EQ(NameOf(result.outcome), "won");
  EXPECT_EQ(result.coins, 1);
}

TEST_F(BotTest, WaitsForTheGapsOfTimedAndMovingHazards) {
  Course course({{10, 6}, {10, 44}});
  course.Add("laser", {8, 20}).properties = {{"heading", "right"}, {"active", 4.0}};
  course.Add("moving-circular-saw", {4, 32}).properties = {{"moveX", 12.0}, {"pause", 2.0}};
  Play(course);
  const playtest::BotResult result = PlayLevel(*game);
  EXPECT_EQ(NameOf(result.outcome), "won");
  EXPECT_EQ(result.limbsLost, 0);
}

TEST_F(BotTest, ReportsWhatStoppedIt) {
  Course course({{10, 6}, {10, 30}});
  course.Add("lava", {10, 22}, {4, 3});
  Play(course);
  const playtest::BotResult early = PlayLevel(*game, {.timeLimit = 1});
  EXPECT_EQ(NameOf(early.outcome), "timeout");
  EXPECT_NEAR(early.routeShare, (early.position.y - 6) / 24, 0.02F);
  EXPECT_NE(NameOf(PlayLevel(*game, {.timeLimit = 20}).outcome), "won");
}

}  // namespace
}  // namespace clamber
