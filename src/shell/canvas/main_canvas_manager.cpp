#include "shell/canvas/main_canvas_manager.h"

#include "common/game_scenes.h"
#include "common/player_data.h"
#include "common/shop/shop_manager.h"
#include "common/ui/fade_screen.h"
#include "engine/injection/di_container.h"
#include "engine/status/game_statue.h"

namespace clamber {
namespace {

constexpr float kFadeSeconds = 0.25F;
constexpr float kUncoverDelay = 1;

Routine Cover(float seconds) { return PlayerData::fadeScreen->FadeIn(seconds, 1); }
Routine Uncover() { return PlayerData::fadeScreen->FadeOut(kFadeSeconds); }

}  // namespace

void MainCanvasManager::Inject() { DIContainer::RegisterAsSingle<IGameCanvas>(this); }

void MainCanvasManager::OnEnable() {
  PlayerData::mainCanvasManager = this;
  PlayerData::tutorialHand = this;
  // The level core lowers it once the character has walked in.
  if (PlayerData::fadeScreen) StartRoutine(Cover(0));
  GameStatue<ILevelCompleted>::Subscribe(this);
  GameStatue<ILevelFailed>::Subscribe(this);
  SwitchPanel(config.menuPanel);
}

void MainCanvasManager::OnDisable() {
  GameStatue<ILevelCompleted>::Unsubscribe(this);
  GameStatue<ILevelFailed>::Unsubscribe(this);
}

void MainCanvasManager::StartGame() {
  DIContainer::GetAsSingle<IMakeStarted>()->MakeStarted();
  SwitchPanel(config.playPanel);
}

void MainCanvasManager::ShowTutorial(Vec3 /*position*/, Quat rotation) {
  config.handTutorialGO->SetRotation(rotation);
  config.handTutorialGO->SetActive(true);
}

void MainCanvasManager::HideTutorial() { config.handTutorialGO->SetActive(false); }

Routine MainCanvasManager::WaitAndShow(Ref<Panel> panel) {
  co_await Seconds(config.timeAndShowWinLosePanel);
  SwitchPanel(panel);
}

Routine MainCanvasManager::WaitAndLoadRoutine() {
  co_await Seconds(kUncoverDelay);
  StartRoutine(Uncover());
}

Routine MainCanvasManager::ReloadSceneRoutine() {
  co_await Cover(kFadeSeconds);
  GameScenes::ReloadScene();
}

Routine MainCanvasManager::ShowShopRoutine(Ref<GameObject> shopGO) {
  co_await Cover(kFadeSeconds);
  SwitchPanel(config.shopPanel);
  shopGO->SetActive(true);
  co_await Uncover();
}

Routine MainCanvasManager::ShowMetaRoutine() {
  PlayerData::selectedItem = PlayerData::shopManager->selectedItem();
  co_await Cover(kFadeSeconds);
  GameScenes::LoadMetaScene();
}

}  // namespace clamber
