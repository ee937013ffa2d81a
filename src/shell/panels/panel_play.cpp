/*
 * Runs the level's own buttons and the revive offer. A death starts a routine that waits, prices
 * the revive and opens the offer; coins or a rewarded video then lead to Revive, which closes it
 * and revives through the player mover. The restart buttons report to the ads manager and reload
 * through the canvas manager.
 */
#include "shell/panels/panel_play.h"

#include <string>
#include <utility>

#include "apps/ads/ads_facade.h"
#include "apps/ads/ads_manager.h"
#include "apps/analytics/events_logger.h"
#include "common/levels/levels_data.h"
#include "common/player_data.h"
#include "engine/coins/coins.h"
#include "engine/injection/di_container.h"
#include "gameplay/character/body_mover.h"
#include "gameplay/hazards/obstacle.h"
#include "platform/ui/label.h"
#include "shell/canvas/main_canvas_manager.h"
#include "shell/panels/skip_offer.h"

namespace clamber {
namespace {

constexpr float kSkipDelay = 5;
constexpr float kOfferDelay = 1;

// The ads manager hears of the moment before the reload begins.
void ReloadAfter(apps::AdsEvent moment) {
  PlayerData::adsManager->AdsEventDone(moment);
  PlayerData::mainCanvasManager->ReloadScene();
}

}  // namespace

void PanelPlay::OnEnable() {
  _playerDie =
      Obstacle::playerDie().Subscribe(*this, [this] { StartRoutine(OnPlayerDieRoutine()); });
  config.skipLevelGO->SetActive(false);
}

void PanelPlay::OnStart() {
  config.reviveGO->SetActive(false);
  const int level = DIContainer::GetAsSingle<ILevelsData>()->playerLevel();
  config.textLevel->SetText("Level " + std::to_string(level));
  // Level 1 gets no skip button; from level 2 it appears after kSkipDelay seconds.
  if (level > 1) StartRoutine(ShowSkipButtonRoutine());
}

void PanelPlay::OnUpdate() {
  // The video's callback leaves the revive to this update, and clearing the flag keeps it to one.
  if (std::exchange(_afterReward, false)) Revive(false);
}

Routine PanelPlay::ShowSkipButtonRoutine() {
  co_await Seconds(kSkipDelay);
  config.skipLevelGO->SetActive(true);
}

Routine PanelPlay::OnPlayerDieRoutine() {
  co_await Seconds(kOfferDelay);
  // The price is one coin for each limb lost, counted after the wait: with three gone it is 3, and
  // a balance of exactly 3 still shows the coin button.
  const int price = kLimbCount - PlayerData::playerMover->aliveBalls();
  config.reviveGO->SetActive(true);
  config.textCoinsNeed->SetText(price);
  config.coinsButtonGO->SetActive(Coins().totalCoins() >= price);
}

void PanelPlay::Revive(bool forCoins) const {
  config.reviveGO->SetActive(false);
  PlayerData::playerMover->Revive(forCoins);
}

void PanelPlay::Press_Revive_Coins() {
  Revive(true);
  apps::EventsLogger::CustomEvent("ReviveForCoins", 1);
}

void PanelPlay::Press_Revive_Reward() {
  apps::ADSManager::ShowRewardedVideo(apps::RewardType::Revive, *this,
                                      [this] { _afterReward = true; });
}

void PanelPlay::RestartLevel() {
  apps::EventsLogger::CustomEvent(
      Coins().totalCoins() > 0 ? "RestartLevel" : "RestartLevel_NoCoins", 1);
  ReloadAfter(apps::AdsEvent::AfterRestart);
}

void PanelPlay::LoseAndRestart() {
  // The failure is declared while the level is still loaded, ahead of the reload.
  DIContainer::GetAsSingle<IMakeFailed>()->MakeFailed();
  ReloadAfter(apps::AdsEvent::AfterLose);
}

void PanelPlay::ButtonPress_SkipLevel() {
  OfferSkip(*this, [] { PlayerData::mainCanvasManager->ReloadScene(); });
}

}  // namespace clamber
