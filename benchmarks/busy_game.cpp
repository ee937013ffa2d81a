/*
 * Finds the heaviest skin by drawing each one in a throwaway game, then puts it on the game to be
 * measured before its benchmark starts. The factory is built only on request. Two helpers set
 * which levels a benchmark runs on and how often.
 */
#include "busy_game.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "common/game_scenes.h"
#include "common/shop/shop_manager.h"
#include "content/data/game_data.h"
#include "figures.h"
#include "playtest/full_factory.h"
#include "playtest/journeys.h"

namespace clamber::playtest {
namespace {

constexpr float kStaffingSeconds = 90;
/// The camera starts at the finish, and has come to the creature by then.
constexpr float kOpeningShotSeconds = 6;

void Wear(Driver& driver, int skin) {
  ReachMenu(driver);
  GameData::shop().Unlock(skin);
  GameData::shop().Select(skin);
  GameScenes::ReloadScene();
  // One frame builds the scene asked for and the next is its first, so the menu is then awaited in
  // the new scene.
  driver.Step(2);
  ReachMenu(driver);
}

/// In a game of its own, so that the one being measured has built nothing in advance.
int FindHeaviestSkin() {
  const TempFolder folder;
  Driver driver({.dataFolder = folder.path()});
  std::vector<int> triangles;
  for (int skin = 0; skin < std::ssize(GameData::shop().config.shopItems); ++skin) {
    Wear(driver, skin);
    driver.StepSeconds(kOpeningShotSeconds);
    triangles.push_back(driver.Draw().triangles);
  }
  // Positions match skin numbers, and a tie goes to the lower one: 900, 1200, 1200 gives skin 1.
  return IndexOfLargest(triangles);
}

int HeaviestSkin() {
  static const int kSkin = FindHeaviestSkin();
  return kSkin;
}

DriverSettings In(const TempFolder& folder, DriverSettings settings) {
  settings.dataFolder = folder.path();
  settings.waitForSaves = false;
  return settings;
}

}  // namespace

// Members are built in declared order, so the survey's game is gone before this one's folder and
// driver exist.
BusyGame::BusyGame(DriverSettings settings, const std::string& parent)
    : skin(HeaviestSkin()), folder(parent), driver(In(folder, std::move(settings))) {
  Wear(driver, skin);
}

void BusyGame::FillFactory() {
  BuildFullFactory(driver);
  KeepSupplied(driver, kStaffingSeconds);
}

int ListedLevelCount() {
  const auto list = nlohmann::json::parse(std::ifstream(Folders::assets() + "/levels.json"));
  return static_cast<int>(list.at("levels").size());
}

void ForEachLevel(benchmark::internal::Benchmark* benchmark) {
  // Runs while benchmarks register, before main, so the list must be readable by then. Both ends
  // count: 20 levels give 1 to 20.
  Once(benchmark->DenseRange(1, ListedLevelCount()));
}

void Once(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(1)->Unit(benchmark::kMillisecond);
}

}  // namespace clamber::playtest
