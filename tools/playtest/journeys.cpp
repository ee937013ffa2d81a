/*
 * Steps the game until a condition holds, and turns a wait that runs out into a DriverError that
 * names the goal. Starting and skipping levels both go by way of the menu.
 */
#include "playtest/journeys.h"

namespace clamber::playtest {
namespace {

void Require(bool reached, const char* goal) {
  if (!reached) throw DriverError(std::string("The game never got to ") + goal);
}

}  // namespace

void ReachMenu(Driver& driver) {
  // The condition acts as well as looks: whenever it is asked it taps obstacles away, so they may
  // come late or in either order.
  const auto atMenu = [&driver] {
    for (const char* obstacle : {"accept", "ad-close"}) {
      if (Driver::CanTap(obstacle)) driver.Tap(obstacle);
    }
    return Driver::CanTap("play");
  };
  Require(driver.StepUntil(atMenu), "the menu");
}

void StartPlaying(Driver& driver) {
  ReachMenu(driver);
  driver.Tap("play");
  const auto steering = [] {
    const GameState state = Driver::state();
    return state.started && state.canInput;
  };
  Require(driver.StepUntil(steering), "take input");
}

void SkipToLevel(Driver& driver, int playerLevel) {
  ReachMenu(driver);
  // The count is fixed before the first skip: from level 3 to 7 the command runs 4 times. A target
  // below the current level runs none and fails the last check.
  for (int left = playerLevel - Driver::state().playerLevel; left > 0; --left) {
    Driver::Console("NextLevel");
    driver.Step(2);
  }
  ReachMenu(driver);
  Require(Driver::state().playerLevel == playerLevel, "that level");
}

void WatchVideo(Driver& driver) {
  Require(Driver::Sees("ad-countdown"), "a video");
  // The video counts real time, which a frame too long to be run whole does not fully pass.
  Require(driver.StepUntil([] { return FindWidget("ad-countdown")->text == "Reward earned!"; },
                           LocalAds::kVideoSeconds * 2),
          "the reward");
  driver.Tap("ad-close");
}

}  // namespace clamber::playtest
