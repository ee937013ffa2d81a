// What the player sees when "Main" starts. The shop and the factory appear on it as the player
// level rises.
#pragma once

#include "common/ui/panel.h"

namespace clamber {

class LevelsProgress;
class MainCanvasManager;

class PanelMenu final : public Panel {
 public:
  static constexpr int kVideoCoins = 10;

  struct Config {
    Ref<MainCanvasManager> mainCanvasManager;
    Ref<LevelsProgress> levelsProgress;
    Ref<GameObject> shopGO;  ///< The shop's objects in the world.
    Ref<GameObject> factoryGO;
    Ref<GameObject> factoryTutorialGO;  ///< Draws the eye to the factory before the first visit.
    Ref<GameObject> factoryDisabledGO;
    Ref<GameObject> shopButtonGO;
  } config;

  /// Only refreshes: the menu's object is active from the start.
  void Show() override;

  void StartGame();
  void ButtonPress_SkipLevel();
  void ButtonPress_GetCoins();
  void ButtonPress_ShowShop();
  void ButtonPress_ShowMeta();

 private:
  void OnUpdate() override;

  bool _afterReward = false;
};

}  // namespace clamber
