/*
 * Both buttons use GameScenes::ReloadScene: one reports the loss to the ads manager first, the
 * other hands the reload to OfferSkip.
 */
#include "shell/panels/panel_lose.h"

#include "apps/ads/ads_manager.h"
#include "common/game_scenes.h"
#include "common/player_data.h"
#include "shell/panels/skip_offer.h"

namespace clamber {

void PanelLose::ReloadScene() {
  PlayerData::adsManager->AdsEventDone(apps::AdsEvent::AfterLose);
  GameScenes::ReloadScene();
}

void PanelLose::ButtonPress_SkipLevel() { OfferSkip(*this, GameScenes::ReloadScene); }

}  // namespace clamber
