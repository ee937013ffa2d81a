// The canvas of "Main". It switches between the panels as the level goes from menu to play to its
// end, and covers the screen for every change of scene.
#pragma once

#include "common/ui/panel.h"
#include "common/ui/tutorial_hand.h"
#include "engine/injection/dependency.h"
#include "engine/status/level_status.h"

namespace clamber {

class MainCanvasManager final : public GameCanvas,
                                public ILevelCompleted,
                                public ILevelFailed,
                                public ITutorialHand,
                                public IDependency {
 public:
  struct Config {
    Ref<Panel> menuPanel;
    Ref<Panel> playPanel;
    Ref<Panel> losePanel;
    Ref<Panel> winPanel;
    Ref<Panel> shopPanel;
    Ref<Panel> ratePanel;
    float timeAndShowWinLosePanel = 2;  ///< Seconds from the end of the level to its panel.
    Ref<GameObject> handTutorialGO;
  } config;

  void StartGame();
  void ShowRateUs() { SwitchPanel(config.ratePanel); }

  // Each of these happens behind the cover.
  void ReloadScene() { StartRoutine(ReloadSceneRoutine()); }
  /// `shopGO` holds the shop's objects in the world.
  void ShowShop(Ref<GameObject> shopGO) { StartRoutine(ShowShopRoutine(shopGO)); }
  void ShowMeta() { StartRoutine(ShowMetaRoutine()); }

  void LevelCompleted() override { StartRoutine(WaitAndShowWin()); }
  void LevelFailed() override { StartRoutine(WaitAndShowLose()); }

  void ShowTutorial(Vec3 position, Quat rotation) override;
  void HideTutorial() override;

  void Inject() override;

  /// Lowers the cover after a second, for a scene in which nothing else does.
  Routine WaitAndLoadRoutine();

 private:
  void OnEnable() override;
  void OnDisable() override;

  Routine WaitAndShowWin() { return WaitAndShow(config.winPanel); }
  Routine WaitAndShowLose() { return WaitAndShow(config.losePanel); }
  Routine WaitAndShow(Ref<Panel> panel);
  Routine ReloadSceneRoutine();
  Routine ShowShopRoutine(Ref<GameObject> shopGO);
  Routine ShowMetaRoutine();
};

}  // namespace clamber
