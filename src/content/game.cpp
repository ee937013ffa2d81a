#include "content/game.h"

#include "common/game_scenes.h"
#include "content/data/game_data.h"
#include "content/scenes/loading_scene.h"
#include "content/scenes/main_scene.h"
#include "content/startup/ad_rules.h"
#include "content/startup/apps_settings_reader.h"
#include "platform/scene/scene.h"

namespace clamber {
namespace {

void LoadAssets(const GameOptions& options) {
  GameData::Load(options.levelFile);
  LoadAppsSettings();
  LoadAdRules();
  LoadPalette();
}

void RegisterScenes() {
  Scenes::Register(std::string(kLoadingScene), BuildLoadingScene);
  Scenes::Register(std::string(GameScenes::kMainScene), BuildMainScene);
}

}  // namespace

void StartGame(const GameOptions& options) {
  LoadAssets(options);
  RegisterScenes();
  Scenes::Load(kLoadingScene);
}

}  // namespace clamber
