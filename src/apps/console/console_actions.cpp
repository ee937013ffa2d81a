/*
 * Registers the game's commands with the debug console when the component is created, and carries
 * them out on the player data, the ad facade, the configured coin stores or the level data. An
 * action's callback takes an int whatever its argument kind, so the lambdas adapt it: ShowUI reads
 * nonzero as true, and the commands without an argument ignore it.
 */
#include "apps/console/console_actions.h"

#include "apps/ads/ads_facade.h"
#include "common/game_scenes.h"
#include "common/levels/levels_data.h"
#include "common/player_data.h"
#include "common/shop/shop_manager.h"
#include "engine/injection/di_container.h"
#include "platform/console/debug_console.h"
#include "platform/ui/canvas.h"

namespace clamber::apps {
namespace {

void ChangeLevel(void (ILevelsData::*change)()) {
  const auto levels = DIContainer::GetAsSingle<ILevelsData>();
  // Without level data nothing changes, and the scene is not reloaded either.
  if (!levels) return;
  (*levels.*change)();
  // Comes after the change, so that the reloaded scene finds the new level.
  GameScenes::ReloadScene();
}

}  // namespace

void ConsoleActions::OnCreate() {
  using enum ConsoleAction::Argument;
  const auto offer = [this](const char* name, auto argument, std::function<void(int)> run) {
    // Passes this component along with the action. The coin commands also capture it to reach
    // config, so they must not run once it is gone.
    DebugConsole::AddAction({name, argument, this, std::move(run)});
  };
  offer("ShowUI", Bool, [](int visible) { ShowUI(visible != 0); });
  offer("HideBanner", None, [](int) { HideBanner(); });
  offer("GetMoney", Int, [this](int count) { GetMoney(count); });
  offer("GetDolls", Int, [this](int count) { GetDolls(count); });
  offer("GetHands", Int, [this](int count) { GetHands(count); });
  offer("UnlockAllSkins", None, [](int) { UnlockAllSkins(); });
  offer("NextLevel", None, [](int) { NextLevel(); });
  offer("PreviousLevel", None, [](int) { PreviousLevel(); });
}

void ConsoleActions::ShowUI(bool visible) {
  // Changes only the alpha, and does nothing while there is no canvas group.
  if (PlayerData::canvasGroup) PlayerData::canvasGroup->SetAlpha(visible ? 1 : 0);
}

void ConsoleActions::HideBanner() { ADSManager::HideBanner(); }

// The coin stores are used unchecked, so config must be filled before these three commands run.
void ConsoleActions::GetMoney(int count) const { config.moneyData->AddCoins(count); }
void ConsoleActions::GetDolls(int count) const { config.dollsData->AddCoins(count); }
void ConsoleActions::GetHands(int count) const { config.handsData->AddCoins(count); }

void ConsoleActions::UnlockAllSkins() {
  if (PlayerData::shopManager) PlayerData::shopManager->UnlockAll();
}

void ConsoleActions::NextLevel() { ChangeLevel(&ILevelsData::LevelCompleted); }
void ConsoleActions::PreviousLevel() { ChangeLevel(&ILevelsData::LoadPreviousLevel); }

}  // namespace clamber::apps
