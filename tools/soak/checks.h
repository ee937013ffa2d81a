// What has to hold however the game is played. Each check raises Fault.
#pragma once

#include <stdexcept>

#include "playtest/driver.h"

namespace clamber::soak {

class Fault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// No error has been logged, every position is finite and no balance is negative.
void CheckSoundness();

/// The creature is within its level or the factory's hall.
void CheckCreatureIsInside();

/// No warning has been logged either, as is right where nothing outside the game has gone wrong.
void CheckNoWarnings();

/// The player is not stuck: the buttons on the screen lead to the menu, where time runs.
void CheckWayToMenu(playtest::Driver& driver);

}  // namespace clamber::soak
