// The in-level panel. A death does not end the level: it opens the revive offer.
#pragma once

#include "common/ui/panel.h"
#include "platform/core/event.h"

namespace clamber {

class Label;

class PanelPlay final : public Panel {
 public:
  struct Config {
    Ref<Label> textLevel;
    Ref<Label> textCoinsNeed;
    Ref<GameObject> reviveGO;
    Ref<GameObject> coinsButtonGO;
    Ref<GameObject> skipLevelGO;
  } config;

  void Press_Revive_Coins();
  void Press_Revive_Reward();
  /// The level is neither failed nor completed.
  void RestartLevel();
  /// Gives up. The reload comes before the lose panel would.
  void LoseAndRestart();
  void ButtonPress_SkipLevel();

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { _playerDie.Reset(); }

  Routine ShowSkipButtonRoutine();
  Routine OnPlayerDieRoutine();
  void Revive(bool forCoins) const;

  Subscription _playerDie;
  bool _afterReward = false;
};

}  // namespace clamber
