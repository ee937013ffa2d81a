/*
 * Counts allocating frames by comparing the thread's allocation count before and after each one,
 * and takes the timings from the driver's own statistics.
 */
#include "frame_meter.h"

#include "allocation_count.h"
#include "platform/core/log.h"

namespace clamber::playtest {

FrameMeter::FrameMeter(Driver& driver) : _driver(driver) {
  // Drops what the driver gathered earlier, such as loading, so that the report starts here.
  driver.TakeStats();
  // The hooks hold this object's address, so the destructor has to clear them.
  driver.SetFrameHooks(
      {.before = [this] { _allocationsBefore = AllocationCount(); },
       .after = [this] { _allocatingFrames += AllocationCount() > _allocationsBefore ? 1 : 0; }});
}

void FrameMeter::Report(benchmark::State& state) {
  const Stats stats = _driver.TakeStats();
  state.counters["p50_ms"] = stats.frameMsP50;
  state.counters["p99_ms"] = stats.frameMsP99;
  state.counters["max_ms"] = stats.frameMsMax;
  state.counters["physics_ms"] = stats.physicsMs;
  state.counters["frames"] = stats.frames;
  state.counters["frames_allocating"] = _allocatingFrames;
  RequireNoErrors(state);
}

void RequireNoErrors(benchmark::State& state) {
  if (Log::errorCount() > 0) state.SkipWithError("The game logged errors");
}

}  // namespace clamber::playtest
