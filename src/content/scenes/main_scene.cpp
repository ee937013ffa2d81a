/*
 * Assembles the level scene with its interface on one canvas. The play screen is built first, and
 * its parts are handed on to the canvas manager, the game core and the text keeper, so that these
 * work on the same objects. The level colours come from a palette kept for the run, which has to
 * be loaded before the scene is built.
 */
#include "content/scenes/main_scene.h"

#include "apps/startup/apps_settings.h"
#include "content/data/game_data.h"
#include "content/effects/effects.h"
#include "content/level/level_materials.h"
#include "content/scenes/level_flow.h"
#include "content/scenes/main_camera.h"
#include "content/shop/shop_screen.h"
#include "content/shop/shop_stage.h"
#include "content/startup/ad_rules.h"
#include "content/ui/kit.h"
#include "content/ui/main/menu_screen.h"
#include "content/ui/main/play_screen.h"
#include "content/ui/main/result_screens.h"
#include "engine/settings/senser_info.h"
#include "gameplay/camera/camera_move.h"
#include "gameplay/core/game_core.h"
#include "platform/assets/data_node.h"
#include "platform/core/run.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"
#include "platform/ui/canvas.h"
#include "shell/canvas/main_canvas_manager.h"
#include "shell/shop/shop_panel.h"

namespace clamber {
namespace {

// With the camera's distance, about 10 units of the level's width in portrait.
constexpr float kFieldOfView = 40;

// Filled by LoadPalette and read by AddGameCore through PerRun; if nothing has been loaded, the
// core gets an empty list.
struct Palette {
  std::vector<Color> levelColors;
};

void AddCameraRig() {
  GameObject& rig = CreateObject("Camera Rig");
  // From 25 units away, 40 degrees take in 2 * 25 * tan(20), about 18.2 units of height, and in a
  // 9:16 view about 10.2 of width. A change to the offset or the angle changes both.
  rig.AddChild("Camera", kMainCameraOffset).Add<Camera>({.fieldOfView = kFieldOfView});
  rig.Add<CameraMove>({.reachBelow = kMainCameraReachBelow,
                       .topCover = kMainCameraTopCover,
                       .finishNear = kMainCameraFinishNear,
                       .finishTop = kMainCameraFinishTop,
                       .bodyAbove = kMainCameraBodyAbove});
}

void AddGameCore(const PlayScreen& play, CanvasGroup& wholeInterface) {
  // Made ahead of the configuration, because the step dust is given this object.
  GameObject& core = CreateObject("Game Core");
  core.Add<GameCore>({.wallsMaterial = WallsMaterial(),
                      .backMaterial = BackMaterial(),
                      .levelColors = PerRun<Palette>().levelColors,
                      .tutorialGO = play.tutorialPopup,
                      .joystickFixed = play.joystickFixed,
                      .joystickFloat = play.joystickFloat,
                      .joyFixInfo = GameData::fixedJoystick(),
                      .canvasGroup = wholeInterface,
                      .confettiGO = ConfettiEffect(),
                      .healBullet = HealBullet(),
                      .healSplash = HealSplashEffect(),
                      .stepFX = AddStepDust(core)});
}

}  // namespace

void LoadPalette() {
  for (const DataNode& color : DataNode::Load("palette.json")["levelColors"].Items(1)) {
    // Adds to what is there, so a second load in the same run would list the colours twice.
    PerRun<Palette>().levelColors.push_back(color.AsColor());
  }
}

void BuildMainScene() {
  GameObject& root = CreateCanvas("Main Canvas");
  auto& canvas = root.Add<MainCanvasManager>();
  const PlayScreen play = AddPlayScreen(root);
  // Set only now, as the menu screen needs the manager and the manager needs the panels. Braces
  // are evaluated in order, so the shop stage is built, then the menu, then the other screens as
  // listed.
  canvas.config = {.menuPanel = AddMenuScreen(canvas, AddShopStage()),
                   .playPanel = play.panel,
                   .losePanel = AddLoseScreen(root),
                   .winPanel = AddWinScreen(root),
                   .shopPanel = AddShopScreen(root),
                   .ratePanel = AddRateUsScreen(root, apps::AppsSettings::Get().storePageUrl),
                   .handTutorialGO = play.tutorialHand};

  AddLevelFlow({canvas});
  AddCameraRig();
  // The group sits on the root of the canvas, not on the play panel, so that it takes in the other
  // screens as well.
  AddGameCore(play, root.Add<CanvasGroup>());
  // A level's hints stay above its "Drag to climb" card, out of the corner of its Skip button, and
  // clear of the thumb on the joystick.
  AddTextKeeper({.corner = theme::kTopCornerArea,
                 .floors = {play.tutorialPopup},
                 .joysticks = {play.joystickFixed, play.joystickFloat}});
  AddInterstitialRules();
}

}  // namespace clamber
