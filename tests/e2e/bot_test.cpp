#include "playtest/bot/bot.h"

#include <algorithm>
#include <vector>

#include "course_test.h"

namespace clamber {
namespace {

using playtest::Course;
using playtest::PlayLevel;

using BotTest = CourseTest;

/// Where the body is after each frame of the bot's play.
std::vector<Vec3> Trail(playtest::Driver& driver, playtest::BotResult& result,
                        const playtest::BotSettings& settings) {
  std::vector<Vec3> trail;
  driver.SetFrameHooks({.after = [&trail] {
    if (PlayerData::playerMover) trail.push_back(PlayerData::playerMover->GetMeanPosition(false));
  }});
  result = PlayLevel(driver, settings);
  driver.SetFrameHooks({});
  return trail;
}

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

// A map on trial plays the same in every run on one data folder: the coins that a run took short
// of the finish are there again in the next, and the bot takes the very same way, frame by frame.
TEST_F(BotTest, TakesTheSameWayInEveryRunOfAMapOnTrial) {
  Course course({{10, 6}, {10, 30}});
  for (const float height : {12.0F, 18.0F, 24.0F}) course.Add("coin", {10, height});
  // The first run is only there to take the consent, which the runs after it no longer ask.
  Play(course);
  const auto run = [this](playtest::BotResult& result) {
    Restart();
    playtest::StartPlaying(*game);
    return Trail(*game, result, {.timeLimit = 4});
  };
  playtest::BotResult first;
  const std::vector<Vec3> firstTrail = run(first);
  ASSERT_EQ(NameOf(first.outcome), "timeout");
  ASSERT_GT(first.coins, 0);

  playtest::BotResult again;
  const std::vector<Vec3> trail = run(again);
  EXPECT_EQ(again.coins, first.coins);
  const auto [mine, theirs] =
      std::mismatch(trail.begin(), trail.end(), firstTrail.begin(), firstTrail.end());
  EXPECT_TRUE(mine == trail.end() && theirs == firstTrail.end())
      << "The runs part after " << mine - trail.begin() << " of " << firstTrail.size() << " frames";
}

}  // namespace
}  // namespace clamber
