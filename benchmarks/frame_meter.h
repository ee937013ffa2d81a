// Measures the frames that a driver runs while the meter exists, whoever does the stepping. Only
// the game's own work is in the figures: neither the bot's nor the drawing.
#pragma once

#include <benchmark/benchmark.h>

#include "playtest/driver.h"

namespace clamber::playtest {

class FrameMeter {
 public:
  explicit FrameMeter(Driver& driver);
  FrameMeter(const FrameMeter&) = delete;
  FrameMeter& operator=(const FrameMeter&) = delete;
  ~FrameMeter() { _driver.SetFrameHooks({}); }

  /// Adds the median, p99 and worst frame, the mean share of physics, and how many of the frames
  /// allocated.
  void Report(benchmark::State& state);

  [[nodiscard]] int allocatingFrames() const { return _allocatingFrames; }

 private:
  Driver& _driver;
  std::int64_t _allocationsBefore = 0;
  int _allocatingFrames = 0;
};

/// The figures of a game that went wrong are worth nothing.
void RequireNoErrors(benchmark::State& state);

}  // namespace clamber::playtest
