// The factory at its busiest, for the soak test and the benchmark.
#pragma once

#include "playtest/driver.h"

namespace clamber::playtest {

/// Enters the factory with money from the debug console and buys all twelve machines on foot. Both
/// food capacities are raised to the top beforehand, in the record, so that one player can keep up.
void BuildFullFactory(Driver& driver);

/// Carries food to the distributor, load after load, for at least that long.
void KeepSupplied(Driver& driver, float seconds);

}  // namespace clamber::playtest
