#include "frame_meter.h"

#include "allocation_count.h"
#include "platform/core/log.h"

namespace clamber::playtest {

void ReportFrames(benchmark::State& state, Driver& driver) {
  const Stats stats = driver.TakeStats();
  state.counters["p50_ms"] = stats.frameMsP50;
  state.counters["p99_ms"] = stats.frameMsP99;
  state.counters["max_ms"] = stats.frameMsMax;
  state.counters["physics_ms"] = stats.physicsMs;
  if (Log::errorCount() > 0) state.SkipWithError("The game logged errors");
}

void MeasureFrames(benchmark::State& state, Driver& driver) {
  driver.TakeStats();
  int allocatingFrames = 0;
  for ([[maybe_unused]] const auto& iteration : state) {
    const std::int64_t before = AllocationCount();
    driver.Step();
    allocatingFrames += AllocationCount() > before ? 1 : 0;
  }
  ReportFrames(state, driver);
  state.counters["frames_allocating"] = allocatingFrames;
}

}  // namespace clamber::playtest
