/*
 * Creates the managers and the holder for the levels, then gathers what is to be injected into one
 * ordered list for the injector.
 */
#include "content/scenes/level_flow.h"

#include "common/levels/levels_data.h"
#include "content/data/game_data.h"
#include "engine/coins/currency_coins_data.h"
#include "engine/settings/senser_info.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/flow/mono_injector.h"
#include "gameplay/levels/levels_container.h"
#include "gameplay/levels/levels_manager.h"

namespace clamber {

void AddLevelFlow(const std::vector<Ref<Object>>& sceneDependencies) {
  GameObject& managers = CreateObject("Managers");
  GameObject& contents = CreateObject("Levels");
  // Goes under the same object that LevelsManager gets as `levelsContents`.
  if (GameData::testLevel()) Instantiate(GameData::testLevel(), contents);

  // Of the three balances only the coins of the levels are offered as ICoinsData.
  std::vector<Ref<Object>> dependencies{
      GameData::hands(),           GameData::audio(),
      GameData::vibration(),       GameData::fixedJoystick(),
      GameData::levels(),          GameData::levelsContainer(),
      managers.Add<GameManager>(), managers.Add<LevelsManager>({.levelsContents = contents}),
  };
  // Has to happen before the list is moved into the injector, which is added last, once both
  // managers exist.
  dependencies.insert(dependencies.end(), sceneDependencies.begin(), sceneDependencies.end());
  managers.Add<MonoInjector>({.dependencies = std::move(dependencies)});
}

}  // namespace clamber
