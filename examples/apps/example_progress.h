// How a game reports its levels, and offers an interstitial at each turn. The facade spaces those
// out.
#pragma once

#include <string_view>

#include "apps/ads/ads_facade.h"
#include "apps/analytics/progress_events.h"
#include "engine/utilities/saturating_add.h"
#include "platform/scene/component.h"
#include "platform/storage/preferences.h"

namespace clamber::examples {

class ExampleProgress final : public Component {
 public:
  void MakeStart() {
    apps::ProgressEvents::OnLevelStarted(_currentLevel);
    apps::ADSManager::AutoShowInterstitial("MakeStart");
  }

  // The finished level is reported before the number goes up: with 4 in play, 4 is reported, then
  // 5 is kept and saved for the next start.
  void MakeWin() {
    apps::ProgressEvents::OnLevelCompleted(_currentLevel);
    apps::ADSManager::AutoShowInterstitial("MakeWin");
    _currentLevel = SaturatingAdd(_currentLevel, 1);
    Preferences::SetInt(kLevelKey, _currentLevel);
  }

  // The number stays as it is, so the next start reports the same level again.
  void MakeLose() {
    apps::ProgressEvents::OnLevelFieled(_currentLevel);
    apps::ADSManager::AutoShowInterstitial("MakeLose");
  }

 private:
  static constexpr std::string_view kLevelKey = "level id";

  // Read at each enabling, so a rebuilt scene goes on from the last saved win.
  void OnEnable() override { _currentLevel = Preferences::GetInt(kLevelKey); }

  int _currentLevel = 0;
};

}  // namespace clamber::examples
