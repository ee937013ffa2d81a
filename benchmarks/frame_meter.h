// What every benchmark reports about the frames that it ran.
#pragma once

#include <benchmark/benchmark.h>

#include "playtest/driver.h"

namespace clamber::playtest {

/// Adds the median, p99 and worst frame since the driver's statistics were last taken, and the mean
/// share of physics, all in milliseconds.
void ReportFrames(benchmark::State& state, Driver& driver);

/// Runs one frame for each iteration, and reports on them and on how often they allocated.
void MeasureFrames(benchmark::State& state, Driver& driver);

}  // namespace clamber::playtest
