// Journeys through all of the game, for the tests and fuzzers that tamper with its files. Each
// raises DriverError if the game does not go along.
#pragma once

#include "playtest/driver.h"

namespace clamber::playtest {

/// Plays a fresh installation until every save file is there and every list in them has an entry.
void FillEverySave(Driver& driver);

/// Looks into the factory and the shop and starts a level, buying and winning nothing.
void VisitEverything(Driver& driver);

}  // namespace clamber::playtest
