// A player made of code. It follows the open level's route with the on-screen joystick and nothing
// else: no skip, no revive, no console. docs/playtest.md tells how it finds its way.
#pragma once

#include <string_view>

#include "playtest/driver.h"

namespace clamber::playtest {

struct BotSettings {
  bool allCoins = false;  ///< Leaves the route for coins too.
  float timeLimit = 120;  ///< Seconds of the game's time.
};

enum class BotOutcome { Won, Died, Failed, TimedOut };

std::string_view NameOf(BotOutcome outcome);

struct BotResult {
  BotOutcome outcome = BotOutcome::TimedOut;
  float seconds = 0;  ///< For as long as the joystick steered.
  int coins = 0;      ///< Picked up.
  int coinsLeft = 0;  ///< Still lying in the level.
  int limbsLost = 0;
  float routeShare = 0;  ///< How much of the route it got through.
  Vec3 position;         ///< Where it ended.
};

/// Those of the open level that have not been picked up.
int CoinsInLevel();

/// Starts the level if it has not been started, and plays until it is over or the time is up.
BotResult PlayLevel(Driver& driver, const BotSettings& settings = {});

}  // namespace clamber::playtest
