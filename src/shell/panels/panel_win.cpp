#include "shell/panels/panel_win.h"

#include "apps/ads/ads_manager.h"
#include "common/levels/levels_data.h"
#include "common/player_data.h"
#include "common/shop/shop_manager.h"
#include "engine/injection/di_container.h"
#include "platform/ui/label.h"
#include "shell/canvas/main_canvas_manager.h"

namespace clamber {
namespace {

/// The win has advanced the record already, so this is the level after the first.
constexpr int kRateUsLevel = 2;

}  // namespace

void PanelWin::Show() {
  config.dollsCount->SetText(PlayerData::shopManager->dollsData().totalCoins());
  Panel::Show();
}

void PanelWin::NextLevel() {
  if (DIContainer::GetAsSingle<ILevelsData>()->playerLevel() <= kRateUsLevel) {
    PlayerData::mainCanvasManager->ShowRateUs();
    return;
  }
  PlayerData::adsManager->AdsEventDone(apps::AdsEvent::AfterWin);
  PlayerData::mainCanvasManager->ReloadScene();
}

}  // namespace clamber
