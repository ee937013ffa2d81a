// Frames without drawing. Budgets: in a level a median of 0.25 ms and a p99 of 1 ms, with no
// allocation while the creature only climbs, and at most twice the time for ten times the walls; in
// the full factory 0.5 ms and 1.5 ms. Whether the saves go to a disk or to memory, a p99 within a
// tenth of the other.
#include <filesystem>

#include <linux/magic.h>
#include <sys/statfs.h>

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
  if (meter.allocatingFrames() > 0)
    state.SkipWithError("A frame in which the creature climbs allocated");
}
BENCHMARK(FramesClimbing)->ArgName("walls")->Arg(100)->Arg(1000)->Iterations(kClimbingFrames);

/// The bot wins the level with all its coins, each of which is saved.
void MeasureLevel(benchmark::State& state, BusyGame& game, int level) {
  SkipToLevel(game.driver, level);
  StartPlaying(game.driver);
  FrameMeter meter(game.driver);
  for ([[maybe_unused]] const auto& iteration : state) {
    state.SetLabel(std::string(NameOf(PlayLevel(game.driver, {.allCoins = true}).outcome)));
  }
  meter.Report(state);
}

/// The player keeps carrying food in the full factory.
void MeasureFullFactory(benchmark::State& state, BusyGame& game) {
  game.FillFactory();
  FrameMeter meter(game.driver);
  for ([[maybe_unused]] const auto& iteration : state) KeepSupplied(game.driver, kFactorySeconds);
  meter.Report(state);
}

void FramesInLevel(benchmark::State& state) {
  BusyGame game;
  MeasureLevel(state, game, static_cast<int>(state.range(0)));
}
BENCHMARK(FramesInLevel)->Apply(ForEachLevel);

void FramesInFullFactory(benchmark::State& state) {
  BusyGame game;
  MeasureFullFactory(state, game);
}
BENCHMARK(FramesInFullFactory)->Apply(Once);

constexpr int kSavingLevel = 10;

/// Beside the benchmarks' program, which is built on a disk, or in memory.
std::string SavesFolder(bool isInMemory) {
  return isInMemory ? "/dev/shm" : std::filesystem::canonical("/proc/self/exe").parent_path();
}

/// Skips a benchmark whose folder is not where it should be.
bool IsWhereItShouldBe(benchmark::State& state, const std::string& folder, bool isInMemory) {
  struct statfs system {};
  const bool isTmpfs = statfs(folder.c_str(), &system) == 0 && system.f_type == TMPFS_MAGIC;
  if (isTmpfs == isInMemory) return true;
  const std::string problem = folder + (isInMemory ? " is not in memory" : " is not on a disk");
  state.SkipWithError(problem.c_str());
  return false;
}

/// The level and the factory, with saves on the disk and in memory: the frames never wait for the
/// disk, so the two differ only by what the writer's thread takes from the cores.
void FramesSavingInLevel(benchmark::State& state) {
  const bool isInMemory = state.range(0) == 1;
  const std::string parent = SavesFolder(isInMemory);
  if (!IsWhereItShouldBe(state, parent, isInMemory)) return;
  BusyGame game({}, parent);
  MeasureLevel(state, game, kSavingLevel);
}
BENCHMARK(FramesSavingInLevel)->ArgName("tmpfs")->Arg(0)->Arg(1)->Apply(Once);

void FramesSavingInFullFactory(benchmark::State& state) {
  const bool isInMemory = state.range(0) == 1;
  const std::string parent = SavesFolder(isInMemory);
  if (!IsWhereItShouldBe(state, parent, isInMemory)) return;
  BusyGame game({}, parent);
  MeasureFullFactory(state, game);
}
BENCHMARK(FramesSavingInFullFactory)->ArgName("tmpfs")->Arg(0)->Arg(1)->Apply(Once);

}  // namespace
}  // namespace clamber::playtest
