// Drawing, with shadows, anti-aliasing and widgets. Budgets: 100 draw calls and 60,000 triangles in
// the worst view, and 33 ms a frame at 540x960 in software rendering.
#include <algorithm>

#include "allocation_count.h"
#include "busy_game.h"
#include "content/factory/floor_plan.h"
#include "figures.h"
#include "frame_meter.h"
#include "playtest/bot/bot.h"
#include "playtest/factory_journeys.h"
#include "playtest/full_factory.h"
#include "playtest/journeys.h"
#include "shaft.h"

namespace clamber::playtest {
namespace {

constexpr int kFramesBetweenViews = 30;
constexpr int kClimbingFrames = 300;
constexpr float kSupplySeconds = 20;

/// Draws every so many of the frames that `play` runs, and reports on those views.
void MeasureViews(benchmark::State& state, Driver& driver, const std::function<void()>& play) {
  std::vector<double> times;
  std::vector<double> processorTimes;
  int drawCalls = 0;
  int triangles = 0;
  driver.Draw();  // Opens the graphics driver.
  driver.SetFrameHooks({.after = [&, frame = 0]() mutable {
    if (frame++ % kFramesBetweenViews != 0) return;
    const double processorBefore = ProcessorMs();
    const Stats& view = driver.Draw();
    processorTimes.push_back(ProcessorMs() - processorBefore);
    times.push_back(view.drawMs);
    drawCalls = std::max(drawCalls, view.drawCalls);
    triangles = std::max(triangles, view.triangles);
  }});
  for ([[maybe_unused]] const auto& iteration : state) play();
  driver.SetFrameHooks({});

  ReportSpread(state, "draw", times);
  state.counters["draw_cpu_ms"] = Median(processorTimes);
  state.counters["draw_calls"] = drawCalls;
  state.counters["triangles"] = triangles;
  RequireNoErrors(state);
}

/// From the menu, along the bot's way past every coin, to the confetti.
void DrawingLevel(benchmark::State& state) {
  BusyGame game;
  SkipToLevel(game.driver, static_cast<int>(state.range(0)));
  MeasureViews(state, game.driver, [&] {
    state.SetLabel(std::string(NameOf(PlayLevel(game.driver, {.allCoins = true}).outcome)));
    game.driver.StepSeconds(1);
  });
}
BENCHMARK(DrawingLevel)->Apply(ForEachLevel);

/// Between the stations and each workshop in turn, on a screen of that height.
void DrawingFullFactory(benchmark::State& state) {
  BusyGame game({.size = {Screen::kDefaultSize.x, state.range(0)}});
  game.FillFactory();
  MeasureViews(state, game.driver, [&] {
    for (int zone = 0; zone < plan::kZoneCount; ++zone) {
      KeepSupplied(game.driver, kSupplySeconds);
      WalkTo(game.driver, plan::ZonePad(zone));
    }
  });
}
BENCHMARK(DrawingFullFactory)->ArgName("height")->Arg(960)->Arg(1260)->Apply(Once);

/// Every frame is drawn, and drawing should not allocate either.
void DrawingClimb(benchmark::State& state) {
  const Shaft shaft(0);
  BusyGame game({.levelFile = shaft.file()});
  StartClimbing(game.driver);
  game.driver.Draw();
  int allocatingFrames = 0;
  for ([[maybe_unused]] const auto& iteration : state) {
    const std::int64_t before = AllocationCount();
    game.driver.Step();
    game.driver.Draw();
    allocatingFrames += AllocationCount() > before ? 1 : 0;
  }
  state.counters["frames_allocating"] = allocatingFrames;
}
BENCHMARK(DrawingClimb)->Iterations(kClimbingFrames)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace clamber::playtest
