// The game as shipped, in real time. Budgets: 1 s from the launch to the first screen, 250 MB
// resident, and 33 ms from frame to frame at 540x960 in software rendering.
#include <algorithm>
#include <ctime>
#include <future>

#include "busy_game.h"
#include "figures.h"
#include "game_process.h"
#include "playtest/factory_journeys.h"
#include "playtest/journeys.h"

namespace clamber::playtest {
namespace {

constexpr int kLaunches = 5;
constexpr double kSettlingMs = 4000;  // Longer than the loading scene, or a fade.
constexpr double kMeasuredMs = 10'000;

/// A first launch, with nothing saved.
void ProcessLaunch(benchmark::State& state) {
  std::vector<double> times;
  for ([[maybe_unused]] const auto& iteration : state) {
    const TempFolder folder;
    times.push_back(GameProcess(folder.path()).WaitForFrame());
  }
  ReportSpread(state, "first_screen", times);
}
BENCHMARK(ProcessLaunch)->Iterations(kLaunches)->Unit(benchmark::kMillisecond);

std::vector<double> WatchFrames(GameProcess& process, double milliseconds) {
  std::vector<double> times;
  for (double left = milliseconds; left > 0; left -= times.back()) {
    times.push_back(process.WaitForFrame());
  }
  return times;
}

/// Starts the program on what `game` has saved, clicks that button of the menu and watches.
void MeasureWindow(benchmark::State& state, const BusyGame& game, std::string_view button) {
  if (!GameProcess::HasDisplay()) return state.SkipWithError("It needs a display: use xvfb-run");
  GameProcess process(game.folder.path());
  process.WaitForFrame();
  state.counters["to_menu_max_ms"] = std::ranges::max(WatchFrames(process, kSettlingMs));
  // A click takes several frames, which have to be timed meanwhile.
  auto click = std::async(std::launch::async, &GameProcess::Click, &process,
                          FindWidget(button).value().rect.center());
  state.counters["entering_max_ms"] = std::ranges::max(WatchFrames(process, kSettlingMs));
  click.get();

  std::vector<double> times;
  const double processorBefore = ProcessorMs(process.id());
  for ([[maybe_unused]] const auto& iteration : state) times = WatchFrames(process, kMeasuredMs);
  ReportSpread(state, "frame", times);
  const auto frames = static_cast<double>(times.size());
  state.counters["frame_cpu_ms"] = (ProcessorMs(process.id()) - processorBefore) / frames;
  state.counters["fps"] = frames * 1000 / kMeasuredMs;
  state.counters["rss_mb"] = ResidentMegabytes(std::to_string(process.id()));
}

/// The last level, hanging at its start.
void ProcessInLevel(benchmark::State& state) {
  BusyGame game;
  SkipToLevel(game.driver, ListedLevelCount());
  MeasureWindow(state, game, "play");
}
BENCHMARK(ProcessInLevel)->Apply(Once);

void ProcessInFullFactory(benchmark::State& state) {
  // The driver's clock runs ahead of the real one from here, so the jobs will still be running.
  BusyGame game({.clock = static_cast<double>(std::time(nullptr))});
  game.FillFactory();
  LeaveFactory(game.driver);
  MeasureWindow(state, game, "factory");
}
BENCHMARK(ProcessInFullFactory)->Apply(Once);

}  // namespace
}  // namespace clamber::playtest
