/*
 * Loads the data and settings, registers a builder for each of the three scenes by name and then
 * asks for the loading scene. A level or data file that fails to load raises before any scene is
 * registered.
 */
#include "content/game.h"

#include "common/game_scenes.h"
#include "content/data/game_data.h"
#include "content/factory/data/factory_data.h"
#include "content/scenes/loading_scene.h"
#include "content/scenes/main_scene.h"
#include "content/scenes/meta_scene.h"
#include "content/startup/ad_rules.h"
#include "content/startup/apps_settings_reader.h"
#include "platform/scene/scene.h"

namespace clamber {
namespace {

void LoadAssets(const GameOptions& options) {
  GameData::Load(options.levelFile);
  FactoryData::Load();
  LoadAppsSettings();
  LoadAdRules();
  LoadPalette();
}

void RegisterScenes() {
  Scenes::Register(std::string(kLoadingScene), BuildLoadingScene);
  Scenes::Register(std::string(GameScenes::kMainScene), BuildMainScene);
  Scenes::Register(std::string(GameScenes::kMetaScene), BuildMetaScene);
}

}  // namespace

void StartGame(const GameOptions& options) {
  LoadAssets(options);
  // Must come before the load below, which finds its scene by name.
  RegisterScenes();
  Scenes::Load(kLoadingScene);
}

}  // namespace clamber
