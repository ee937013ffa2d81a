// The stretches of the game that most tests only have to get through. Each acts by touches, and
// raises DriverError if the game does not go along.
#pragma once

#include "playtest/driver.h"

namespace clamber::playtest {

/// From the loading scene or any scene change to the menu of "Main", accepting the consent panel
/// and closing an interstitial on the way.
void ReachMenu(Driver& driver);

/// The same and on into the level, until the joystick steers.
void StartPlaying(Driver& driver);

/// Moves on by the debug console until the player level is `playerLevel`, ending at the menu.
void SkipToLevel(Driver& driver, int playerLevel);

/// Watches the open rewarded video to its end and closes it.
void WatchVideo(Driver& driver);

}  // namespace clamber::playtest
