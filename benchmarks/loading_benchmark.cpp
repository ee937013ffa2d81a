// Scene loads. Budgets: 50 ms for a load, and objects and memory that stay flat over 200 reloads.
// Reading every listed level, as the game does when it starts, takes 50 ms at most.
#include <algorithm>
#include <fstream>
#include <numeric>

#include <nlohmann/json.hpp>

#include "busy_game.h"
#include "common/game_scenes.h"
#include "content/level/level_description.h"
#include "figures.h"
#include "frame_meter.h"
#include "platform/core/environment.h"
#include "playtest/factory_journeys.h"
#include "playtest/journeys.h"
#include "shaft.h"

namespace clamber::playtest {
namespace {

constexpr int kTimedLoads = 10;
constexpr int kReloads = 200;
/// Lets caches and the heap reach their size before memory is first read.
constexpr int kSettlingReloads = 20;
constexpr int kFramesBetweenReloads = 30;
constexpr float kIdlingSeconds = 300;

/// The frame that builds the scene asked for, together with that scene's first frame.
double TimeLoad(Driver& driver) {
  driver.TakeStats();
  double milliseconds = 0;
  for (int frame = 0; frame < 2; ++frame) {
    driver.Step();
    milliseconds += driver.TakeStats().frameMsMax;
  }
  return milliseconds;
}

/// The first load of `scene` in a new run, which builds its meshes, the first drawing of it, which
/// paints its textures, and later loads.
void MeasureLoads(benchmark::State& state, Driver& driver, std::string_view scene) {
  driver.Draw();  // Compiles the shaders, whose cost process_benchmark.cpp shows.
  driver.Restart();
  if (scene != GameScenes::kMainScene) ReachMenu(driver);
  driver.Draw();
  std::vector<double> later;
  for ([[maybe_unused]] const auto& iteration : state) {
    Scenes::Load(scene);
    state.counters["first_ms"] = TimeLoad(driver);
    state.counters["first_draw_ms"] = driver.Draw().drawMs;
    for (int load = 0; load < kTimedLoads; ++load) {
      Scenes::Load(scene);
      later.push_back(TimeLoad(driver));
    }
  }
  ReportSpread(state, "later", later);
  state.counters["objects"] = CountObjects();
  RequireNoErrors(state);
}

void LoadingLevel(benchmark::State& state) {
  BusyGame game;
  SkipToLevel(game.driver, static_cast<int>(state.range(0)));
  MeasureLoads(state, game.driver, GameScenes::kMainScene);
}
BENCHMARK(LoadingLevel)->Apply(ForEachLevel);

void LoadingShaft(benchmark::State& state) {
  const Shaft shaft(static_cast<int>(state.range(0)), Shaft::Pieces::Assorted);
  BusyGame game({.levelFile = shaft.file()});
  MeasureLoads(state, game.driver, GameScenes::kMainScene);
}
BENCHMARK(LoadingShaft)->ArgName("walls")->Arg(100)->Arg(1000)->Apply(Once);

/// Each listed map is read and checked, and its walls are cut into convex pieces.
void ReadingListedLevels(benchmark::State& state) {
  const auto list = nlohmann::json::parse(std::ifstream(Folders::assets() + "/levels.json"));
  std::vector<double> reads;
  std::size_t walls = 0;
  for ([[maybe_unused]] const auto& iteration : state) {
    for (const auto& file : list.at("levels")) {
      const double start = ProcessorMs();
      walls += ReadLevel(Folders::assets() + "/levels/" + file.get<std::string>()).walls.size();
      reads.push_back(ProcessorMs() - start);
    }
  }
  state.counters["all_ms"] = std::accumulate(reads.begin(), reads.end(), 0.0);
  ReportSpread(state, "level", reads);
  state.counters["convex_walls"] = static_cast<double>(walls);
}
BENCHMARK(ReadingListedLevels)->Apply(Once);

void LoadingFullFactory(benchmark::State& state) {
  BusyGame game;
  game.FillFactory();
  MeasureLoads(state, game.driver, GameScenes::kMetaScene);
}
BENCHMARK(LoadingFullFactory)->Apply(Once);

/// The longest frame, with its drawing, as the shop and then each other tab first opens.
void LoadingShop(benchmark::State& state) {
  BusyGame game;
  Driver& driver = game.driver;
  SkipToLevel(driver, ListedLevelCount());
  Driver::Console("UnlockAllSkins");
  driver.Draw();
  driver.TakeStats();
  double longest = 0;
  driver.SetFrameHooks({.after = [&] {
    longest = std::max(longest, driver.TakeStats().frameMsMax + driver.Draw().drawMs);
  }});
  for ([[maybe_unused]] const auto& iteration : state) {
    for (const std::string widget : {"shop", "tab-common", "tab-rare", "tab-epic"}) {
      driver.WaitAndTap(widget);
      driver.StepSeconds(0.5F);
      state.counters[widget + "_ms"] = std::exchange(longest, 0);
    }
  }
  RequireNoErrors(state);
}
BENCHMARK(LoadingShop)->Apply(Once);

/// Each reload is played for a moment and drawn. The memory is that of this whole process.
void MeasureReloads(benchmark::State& state, Driver& driver) {
  const auto reload = [&driver](int times) {
    for (int i = 0; i < times; ++i) {
      GameScenes::ReloadScene();
      driver.Step(kFramesBetweenReloads);
      driver.Draw();
    }
    return driver.TakeStats();
  };
  const Stats before = reload(kSettlingReloads);
  Stats after;
  for ([[maybe_unused]] const auto& iteration : state) after = reload(kReloads);
  state.counters["objects"] = before.objects;
  state.counters["objects_gained"] = after.objects - before.objects;
  state.counters["rss_mb"] = before.rssMb;
  state.counters["rss_gained_mb"] = after.rssMb - before.rssMb;
  RequireNoErrors(state);
}

/// The level with the most objects.
void ReloadingBusiestLevel(benchmark::State& state) {
  std::vector<int> objects;
  {
    BusyGame survey;
    for (int level = 1; level <= ListedLevelCount(); ++level) {
      SkipToLevel(survey.driver, level);
      objects.push_back(CountObjects());
    }
  }
  BusyGame game;
  SkipToLevel(game.driver, 1 + IndexOfLargest(objects));
  state.counters["level"] = Driver::state().playerLevel;
  MeasureReloads(state, game.driver);
}
BENCHMARK(ReloadingBusiestLevel)->Apply(Once);

void ReloadingFullFactory(benchmark::State& state) {
  BusyGame game;
  game.FillFactory();
  // Lets the food run out: every job would leave one more bundle of money on the floor.
  game.driver.StepSeconds(kIdlingSeconds);
  MeasureReloads(state, game.driver);
}
BENCHMARK(ReloadingFullFactory)->Apply(Once);

}  // namespace
}  // namespace clamber::playtest
