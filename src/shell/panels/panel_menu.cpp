/*
 * Sets the menu's objects by player level and passes the buttons on to the canvas manager, the
 * skip offer or a rewarded video. The video's callback only raises a flag, and the next OnUpdate
 * pays the coins.
 */
#include "shell/panels/panel_menu.h"

#include <utility>

#include "apps/ads/ads_facade.h"
#include "common/levels/levels_data.h"
#include "common/player_data.h"
#include "engine/coins/coins.h"
#include "engine/injection/di_container.h"
#include "shell/canvas/main_canvas_manager.h"
#include "shell/hud/levels_progress.h"
#include "shell/panels/skip_offer.h"

namespace clamber {

void PanelMenu::Show() {
  _isVisible = true;
  const ILevelsData& levelsData = *DIContainer::GetAsSingle<ILevelsData>();
  config.levelsProgress->Initialize(levelsData);

  const int level = levelsData.playerLevel();
  const bool visited = PlayerData::factoryTutorialDone();
  const bool factoryOpen = level >= PlayerData::kFactoryLevel;
  // The locked factory shows from level 2 up to the level before kFactoryLevel, and the tutorial
  // on kFactoryLevel alone; a finished tutorial hides both.
  config.factoryDisabledGO->SetActive(!visited && level > 1 && !factoryOpen);
  config.factoryGO->SetActive(factoryOpen);
  config.factoryTutorialGO->SetActive(!visited && level == PlayerData::kFactoryLevel);
  config.shopButtonGO->SetActive(level > 1);
}

void PanelMenu::StartGame() {
  // A call that comes while the menu is hidden must not start the game again.
  if (gameObject().activeInHierarchy()) config.mainCanvasManager->StartGame();
}

void PanelMenu::ButtonPress_SkipLevel() {
  OfferSkip(*this, [this] { config.mainCanvasManager->ReloadScene(); });
}

void PanelMenu::ButtonPress_GetCoins() {
  apps::ADSManager::ShowRewardedVideo(apps::RewardType::GetCoins, *this,
                                      [this] { _afterReward = true; });
}

void PanelMenu::ButtonPress_ShowShop() { config.mainCanvasManager->ShowShop(config.shopGO); }

void PanelMenu::ButtonPress_ShowMeta() { config.mainCanvasManager->ShowMeta(); }

void PanelMenu::OnUpdate() {
  // The exchange clears the flag as it reads it, so one reward is paid in one frame only.
  if (std::exchange(_afterReward, false)) Coins().AddCoins(kVideoCoins);
}

}  // namespace clamber
