// What the benchmarks start from: a fresh installation at its menu, wearing the skin with the most
// triangles. Its saves go to TMPDIR unless another folder is given, and the disk writes them while
// the next frames run, as in the game's window.
#pragma once

#include <benchmark/benchmark.h>

#include "playtest/driver.h"
#include "support/temp_folder.h"

namespace clamber::playtest {

struct BusyGame {
  /// The data folder of `settings` is not used: the game's is made in `parent`, or else in TMPDIR.
  explicit BusyGame(DriverSettings settings = {}, const std::string& parent = {});

  /// Into the factory, until all twelve machines are built and have their workers.
  void FillFactory();

  const int skin;
  const TempFolder folder;
  Driver driver;
};

int ListedLevelCount();

/// Runs a benchmark once for each listed level, with the level's number as its argument.
void ForEachLevel(benchmark::internal::Benchmark* benchmark);

/// For a benchmark whose figures are its counters, not its time.
void Once(benchmark::internal::Benchmark* benchmark);

}  // namespace clamber::playtest
