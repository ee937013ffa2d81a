// Frames without drawing. Budgets: in a level a median of 0.25 ms and a p99 of 1 ms, with no
// allocation while the creature only climbs, and at most twice the time for ten times the walls; in
// the full factory 0.5 ms and 1.5 ms.
#include "busy_game.h"
#include "frame_meter.h"
#include "playtest/bot/bot.h"
#include "playtest/full_factory.h"
#include "playtest/journeys.h"
#include "shaft.h"

namespace clamber::playtest {
namespace {

constexpr int kClimbingFrames = 3000;
constexpr float kFactorySeconds = 120;

void FramesClimbing(benchmark::State& state) {
  const Shaft shaft(static_cast<int>(state.range(0)));
  BusyGame game({.levelFile = shaft.file()});
  StartClimbing(game.driver);
  FrameMeter meter(game.driver);
  for ([[maybe_unused]] const auto& iteration : state) game.driver.Step();
  meter.Report(state);
  state.counters["height"] = Driver::state().body.value().position.y;
}
BENCHMARK(FramesClimbing)->ArgName("walls")->Arg(100)->Arg(1000)->Iterations(kClimbingFrames);

/// The bot wins the level with all its coins, each of which is saved.
void FramesInLevel(benchmark::State& state) {
  BusyGame game;
  SkipToLevel(game.driver, static_cast<int>(state.range(0)));
  StartPlaying(game.driver);
  FrameMeter meter(game.driver);
  for ([[maybe_unused]] const auto& iteration : state) {
    state.SetLabel(std::string(NameOf(PlayLevel(game.driver, {.allCoins = true}).outcome)));
  }
  meter.Report(state);
}
BENCHMARK(FramesInLevel)->Apply(ForEachLevel);

/// The player keeps carrying food.
void FramesInFullFactory(benchmark::State& state) {
  BusyGame game;
  game.FillFactory();
  FrameMeter meter(game.driver);
  for ([[maybe_unused]] const auto& iteration : state) KeepSupplied(game.driver, kFactorySeconds);
  meter.Report(state);
}
BENCHMARK(FramesInFullFactory)->Apply(Once);

}  // namespace
}  // namespace clamber::playtest
