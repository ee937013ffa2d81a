// Budgets, with all twelve machines at work: a median frame of 0.5 ms and a p99 of 1.5 ms; at most
// 100 draw calls and 60,000 triangles wherever the player stands.
#include <algorithm>

#include "content/factory/floor_plan.h"
#include "frame_meter.h"
#include "playtest/factory_journeys.h"
#include "playtest/full_factory.h"
#include "support/temp_folder.h"

namespace clamber::playtest {
namespace {

constexpr float kWarmUpSeconds = 90;  // Until every machine has its worker.
constexpr float kMeasuredSeconds = 120;

/// The player keeps carrying food. Only the game's frames are in the figures.
void FullFactory(benchmark::State& state) {
  const TempFolder folder;
  Driver driver({.dataFolder = folder.path()});
  BuildFullFactory(driver);
  KeepSupplied(driver, kWarmUpSeconds);
  driver.TakeStats();
  for ([[maybe_unused]] const auto& iteration : state) KeepSupplied(driver, kMeasuredSeconds);
  ReportFrames(state, driver);
}
BENCHMARK(FullFactory)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The busiest of the views from the stations and from each workshop, on a screen that high.
void FullFactoryViews(benchmark::State& state) {
  const TempFolder folder;
  Driver driver({.dataFolder = folder.path(), .size = {Screen::kDefaultSize.x, state.range(0)}});
  BuildFullFactory(driver);
  int drawCalls = 0;
  int triangles = 0;
  const auto look = [&] {
    driver.Look();
    const Stats stats = driver.TakeStats();
    drawCalls = std::max(drawCalls, stats.drawCalls);
    triangles = std::max(triangles, stats.triangles);
  };
  for ([[maybe_unused]] const auto& iteration : state) {
    for (int zone = 0; zone < plan::kZoneCount; ++zone) {
      KeepSupplied(driver, kWarmUpSeconds);
      look();
      WalkTo(driver, plan::ZonePad(zone));
      look();
    }
  }
  state.counters["draw_calls"] = drawCalls;
  state.counters["triangles"] = triangles;
}
BENCHMARK(FullFactoryViews)
    ->ArgName("height")
    ->Arg(960)
    ->Arg(1260)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace clamber::playtest
