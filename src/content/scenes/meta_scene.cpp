/*
 * Puts together the factory scene: the camera, the hall with its stations and workshops, the
 * interface, the player, the tutorial and, last, the installers. Many steps return what later ones
 * need, so their order matters. The stations and zones go on to the tutorial stages and the
 * installers, and the build panel and the pointer to the text keeper and the installers. Tuning
 * and texts come from FactoryData, the currencies from GameData.
 */
#include "content/scenes/meta_scene.h"

#include "content/data/game_data.h"
#include "content/factory/data/factory_data.h"
#include "content/factory/hall/hall.h"
#include "content/factory/palette.h"
#include "content/factory/player_proxy.h"
#include "content/factory/screens/factory_screens.h"
#include "content/factory/stations.h"
#include "content/factory/tutorial_stages.h"
#include "content/factory/zones.h"
#include "content/ui/kit.h"
#include "engine/coins/currency_coins_data.h"
#include "factory/analytics/event_handler.h"
#include "factory/buildings/build_button.h"
#include "factory/buildings/build_zone.h"
#include "factory/buildings/building_zones_unlocker.h"
#include "factory/installers/installers.h"
#include "factory/player/game_core_meta.h"
#include "factory/player/player_controller.h"
#include "factory/stats/upgrade_panel.h"
#include "factory/triggers/exit.h"
#include "factory/tutorial/tutorial_controller.h"
#include "factory/tutorial/tutorial_pointer.h"
#include "gameplay/camera/camera_move.h"
#include "platform/render/camera.h"
#include "platform/render/lighting.h"
#include "platform/ui/canvas.h"
#include "platform/ui/joystick.h"

namespace clamber {
namespace {

constexpr float kCameraPitch = 50;
constexpr float kCameraDistance = 42;
/// The view is centred a little north of the creature, where what it stands in front of is.
constexpr Vec3 kCameraFocus{0, 0, 1};
/// Of the body, over the floor that the player's trigger stands on.
constexpr float kCreatureMiddle = 1.2F;

void AddCamera() {
  // Starts at the spawn point, as the player does, so the view does not have to travel there
  // first.
  GameObject& rig = CreateObject("Camera rig", plan::kSpawn);
  rig.Add<CameraMove>({.followTime = 0.35F, .useBounds = false});
  const Quat view = Euler(kCameraPitch, 0, 0);
  // Backs off from the focus along the line of sight, which keeps the focus in the middle whatever
  // the pitch and distance. With 50 degrees and 42 units the camera is about 32.2 above it and 27
  // behind. The near and far planes, 15 and 90, have to enclose that distance.
  rig.AddChild("Camera", kCameraFocus - view * kForward * kCameraDistance, view)
      .Add<Camera>(
          {.fieldOfView = 34, .nearPlane = 15, .farPlane = 90, .background = paint::kGrass});
  rig.Add<Lighting>(Lighting::Overhead());
}

// The player is placed at the spawn point with its height set to 0, while the "Spawn" transform
// keeps the point's own height and faces right. The joystick gets a canvas of its own, so the
// CanvasGroup added to `canvas` does not sit over it.
meta::GameCoreMeta& AddPlayer(GameObject& canvas) {
  GameObject& core = CreateObject("Game core");
  return core.Add<meta::GameCoreMeta>(
      {.playerController = AddPlayerProxy(CreateObject("Player", plan::kSpawn * Vec3(1, 0, 1))),
       .joystick = AddJoystick(CreateCanvas("Joystick canvas", theme::kJoystickOrder),
                               JoystickKind::Floating, kFactoryStickHeight),
       .spawnTransform = core.AddChild("Spawn", plan::kSpawn, LookRotation(kRight)),
       .canvasGroup = canvas.Add<CanvasGroup>()});
}

std::vector<Ref<meta::BuildZone>> AddZones(const Economy& economy) {
  GameObject& root = CreateObject("Workshops");
  root.Add<meta::BuildingZonesUnlocker>();
  std::vector<Ref<meta::BuildZone>> zones;
  // The index picks the entry in the economy, which therefore needs at least kZoneCount zones, and
  // also fixes the order in which the tutorial stages and the installer get them.
  for (int index = 0; index < plan::kZoneCount; ++index) {
    zones.emplace_back(AddBuildZone(root, index, economy.zones.at(index)));
  }
  return zones;
}

}  // namespace

void BuildMetaScene() {
  const FactoryData& data = FactoryData::Get();

  AddCamera();
  GameObject& building = CreateObject("Hall");
  hall::AddFloor(building);
  hall::AddWalls(building);
  hall::AddGrounds(CreateObject("Grounds"));
  const Stations stations =
      AddStations(CreateObject("Stations"), data.economy.distributorCapacities());
  const auto zones = AddZones(data.economy);

  // From back to front.
  GameObject& canvas = CreateCanvas("Factory canvas");
  // Made before the pointer, which takes it. Its controller is added only with the installers,
  // after the stages are in place.
  GameObject& tutorial = CreateObject("Tutorial");
  auto& popups = AddWidget(canvas, "Pop-ups").Get<RectTransform>();
  GameObject& hud = AddWidget(canvas, "hud");
  auto& buildPanel = AddBuildPanel(hud);
  auto& pointer = AddTutorialPointer(hud, tutorial);
  const auto displays = AddCurrencyDisplays(hud);
  auto& exitButton = AddExitButton(hud);
  // Added to the canvas and not to the HUD, whose CanvasGroup it is given, so the panel is not
  // part of that group. The canvas gets a separate group in AddPlayer.
  auto& upgradePanel = AddUpgradePanel(canvas, *data.statsInfo, hud.Add<CanvasGroup>());

  PutBesideTheStick({buildPanel.gameObject().Get<RectTransform>(),
                     pointer.config.buttonPointer->Get<RectTransform>()});
  // This refers to the game core's own configuration and is no copy. The player has to exist by
  // now, because the text keeper takes its joystick and hangs a point on its body.
  const auto& player = AddPlayer(canvas).config;
  // Over the world lie the build panel, the hand that points at it, the arrow at the edge of the
  // screen, the money's pop-ups and the thumb on the joystick.
  AddTextKeeper({.clearOf = {buildPanel.gameObject(), pointer.config.buttonPointer,
                             pointer.config.uiPointer->gameObject(), popups.gameObject()},
                 .joysticks = {player.joystick},
                 .creature = player.playerController->gameObject().AddChild(
                     "Middle", {0, kCreatureMiddle, 0})});
  pointer.SetButtonPointerText(data.tutorialScript.buttonText);
  AddTutorialStages(tutorial, data.tutorialScript, stations, zones);

  // Left to the end because the installers are given objects made above. They are created and
  // listed in the order written: data, interface, events, tutorial.
  GameObject& context = CreateObject("Scene context");
  context.Add<meta::EventHandler>();
  context.Add<SceneContext>({{
      context.Add<meta::MetaInstaller>({.currenciesData = {GameData::money(), GameData::dolls()},
                                        .metaData = data.stats,
                                        .buildingsData = data.buildings,
                                        .productionMachineContainer = data.machines,
                                        .employeeDistributor = stations.employees,
                                        .foodGenerator = stations.generator,
                                        .foodDistributor = stations.distributor,
                                        .buildZones = zones}),
      context.Add<meta::UIInstaller>({.buildButton = buildPanel,
                                      .currencyDisplays = displays,
                                      .mainCanvas = popups,
                                      .upgradePanel = upgradePanel}),
      context.Add<meta::EventInstaller>(
          {.metaEventData = data.events, .exits = {exitButton, stations.exit}}),
      context.Add<meta::TutorialInstaller>(
          {.tutorialController = tutorial.Add<meta::TutorialController>(),
           .tutorialPointer = pointer,
           .tutorialData = data.tutorial}),
  }});
}

}  // namespace clamber
