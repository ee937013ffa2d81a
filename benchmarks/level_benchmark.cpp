// Budgets: a median frame of 0.25 ms and a p99 of 1 ms; ten times the walls at most doubles the
// frame; no allocation while the creature only climbs; a load in 50 ms.
#include "common/game_scenes.h"
#include "frame_meter.h"
#include "playtest/bot/bot.h"
#include "playtest/course.h"
#include "playtest/journeys.h"
#include "support/temp_folder.h"

namespace clamber::playtest {
namespace {

constexpr int kFrames = 3000;
constexpr float kWarmUpSeconds = 3;
constexpr float kShaftHeight = 170;  // More than is climbed in that many frames.
constexpr int kBlocksInARow = 30;

/// A straight shaft, with as many blocks beside it as the argument says.
void Climbing(benchmark::State& state) {
  Course course({{60, 6}, {60, kShaftHeight}});
  const auto blocks = static_cast<int>(state.range(0));
  for (int i = 0; i < blocks; ++i) {
    const float height = kShaftHeight * static_cast<float>(i) / static_cast<float>(blocks);
    course.Add("wall", {56 - 1.5F * static_cast<float>(i % kBlocksInARow), 1 + height}, Vec2(1));
  }
  const TempFolder folder;
  Driver driver(
      {.dataFolder = folder.path(), .levelFile = folder.Write("shaft.tmx", course.ToText())});
  StartPlaying(driver);
  driver.Stick({0, 1});
  driver.StepSeconds(kWarmUpSeconds);
  MeasureFrames(state, driver);
  state.counters["height"] = Driver::state().body.value().position.y;
}
BENCHMARK(Climbing)->ArgName("walls")->Arg(100)->Arg(1000)->Iterations(kFrames);

/// Reloads a shaft with that many walls, and a tenth as many pieces of assorted kinds, beside it.
void LoadingLevel(benchmark::State& state) {
  const std::pair<const char*, Vec2> kinds[] = {{"coin", {}},  {"saw", {}},     {"geyser", {}},
                                                {"laser", {}}, {"box", {1, 1}}, {"water", {2, 2}}};
  Course course({{60, 6}, {60, kShaftHeight}});
  for (int i = 0; i < state.range(0); ++i) {
    const Vec2 position(56 - 1.5F * static_cast<float>(i % kBlocksInARow),
                        2 + 4 * (i / kBlocksInARow));
    course.Add("wall", position, Vec2(1));
    if (i % 10 != 0) continue;
    const auto& [type, size] = kinds[static_cast<std::size_t>(i / 10) % std::size(kinds)];
    course.Add(type, position + Vec2(0, 2), size);
  }
  const TempFolder folder;
  Driver driver(
      {.dataFolder = folder.path(), .levelFile = folder.Write("shaft.tmx", course.ToText())});
  ReachMenu(driver);
  for ([[maybe_unused]] const auto& iteration : state) {
    GameScenes::ReloadScene();
    driver.Step(2);
  }
}
BENCHMARK(LoadingLevel)->ArgName("walls")->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

/// The bot plays the game's level of that number. Only the game's frames are in the figures.
void PlayingLevel(benchmark::State& state) {
  const TempFolder folder;
  Driver driver({.dataFolder = folder.path()});
  SkipToLevel(driver, static_cast<int>(state.range(0)));
  StartPlaying(driver);
  driver.TakeStats();
  for ([[maybe_unused]] const auto& iteration : state) {
    state.SetLabel(std::string(NameOf(PlayLevel(driver).outcome)));
  }
  ReportFrames(state, driver);
}
BENCHMARK(PlayingLevel)->DenseRange(1, 20)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace clamber::playtest
