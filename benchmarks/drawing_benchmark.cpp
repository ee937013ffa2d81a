// Budget: 33 ms a frame at 540x960 in software rendering, with shadows, anti-aliasing and widgets.
// Software rendering spreads over all cores, so run it on an idle machine.
#include <benchmark/benchmark.h>

#include "playtest/full_factory.h"
#include "playtest/journeys.h"
#include "support/temp_folder.h"

namespace clamber::playtest {
namespace {

constexpr int kFrames = 60;
constexpr float kFactoryWarmUpSeconds = 90;

void MeasureDrawing(benchmark::State& state, Driver& driver) {
  for ([[maybe_unused]] const auto& iteration : state) {
    driver.Step();
    driver.Look();
    const Stats stats = driver.TakeStats();
    state.SetIterationTime(stats.drawMs / 1000);
    state.counters["draw_calls"] = stats.drawCalls;
    state.counters["triangles"] = stats.triangles;
  }
}

void DrawingLevel(benchmark::State& state) {
  const TempFolder folder;
  Driver driver({.dataFolder = folder.path()});
  StartPlaying(driver);
  driver.Stick({0, 1});
  MeasureDrawing(state, driver);
}
BENCHMARK(DrawingLevel)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

void DrawingFullFactory(benchmark::State& state) {
  const TempFolder folder;
  Driver driver({.dataFolder = folder.path()});
  BuildFullFactory(driver);
  KeepSupplied(driver, kFactoryWarmUpSeconds);
  MeasureDrawing(state, driver);
}
BENCHMARK(DrawingFullFactory)->Iterations(kFrames)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace clamber::playtest
