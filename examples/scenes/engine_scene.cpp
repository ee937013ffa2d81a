/*
 * Sets up a playable level: a ground with two goal discs, a cube to drag between them, and example
 * components that react to the start, win and loss. Data assets are loaded once into a per-run
 * list; the scene's builder hands that list to an injector and adds the managers it makes itself.
 * The parts then meet through the container and the status events: a button starts the level and
 * the dragged cube ends it.
 */
#include "common/game_scenes.h"
#include "common/levels/levels_data.h"
#include "common/shop/shop_manager.h"
#include "engine/cameras/controller_virtual_cameras.h"
#include "engine/input/input_system.h"
#include "examples/engine/add_coins_example.h"
#include "examples/engine/audio_example.h"
#include "examples/engine/interface_event_example.h"
#include "examples/engine/level_examples.h"
#include "examples/engine/pointer_examples.h"
#include "examples/engine/switch_cameras_example.h"
#include "examples/scenes/page.h"
#include "examples/scenes/scenes.h"
#include "gameplay/flow/mono_injector.h"
#include "gameplay/levels/levels_container.h"
#include "platform/render/lighting.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/canvas.h"

namespace clamber::examples {
namespace {

using namespace theme;

// Enough for ten losses without a win, at 500 a fine.
constexpr int kStartCoins = 5000;
constexpr Vec3 kGroundSize{16, 1, 12};
// With a reach of 3, the goals cover up to 7.6 from the middle, inside the ground's half width of
// 8. A cube at the middle is 4.6 from both, so it is near neither.
constexpr float kGoalOffset = 4.6F;

struct EngineAssets {
  std::vector<Ref<Object>> dependencies;
};

void AddGround() {
  // Half its height down, at y = -0.5, so that its top lies at 0, the height given to the ray that
  // drags the cube.
  GameObject& ground = CreateObject("Ground", -kUp * kGroundSize.y / 2.0F);
  ground.Add<BoxCollider>({.size = kGroundSize});
  ground.Add<MeshRenderer>(
      {.mesh = CachedMesh("ground", [](MeshBuilder& mesh) { mesh.BevelBox(kGroundSize, 0.2F); }),
       .color = kPaper,
       .shadows = Shadows::Receive});
  ground.Add<Lighting>(Lighting::Overhead());
}

GameObject& AddGoal(const char* name, float x, Color color) {
  GameObject& goal = CreateObject(name, kRight * x);
  const MeshPtr disc = CachedMesh(
      "goal", [](MeshBuilder& mesh) { mesh.Cylinder(WinLostLogicExample::kReach, 0.1F); });
  goal.Add<MeshRenderer>({.mesh = disc, .color = color, .shadows = Shadows::Receive});
  return goal;
}

GameObject& AddCube() {
  GameObject& cube = CreateObject("Cube");
  // Raised by half its size of 1.6, so the object's position is the middle of its bottom and the
  // cube stands on the point it is dragged to.
  const MeshPtr box = CachedMesh(
      "cube", [](MeshBuilder& mesh) { mesh.BevelBox(Vec3(1.6F), 0.2F, {.at = kUp * 0.8F}); });
  cube.Add<MeshRenderer>({.mesh = box, .color = kBlue});
  cube.SetActive(false);
  return cube;
}

/// Looks at the middle of the ground from `position`.
CameraView View(const std::string& tag, Vec3 position) {
  return {tag, CreateObject(tag, position, LookRotation(-position)).Add<VirtualCamera>()};
}

void AddButtons(const Page& page, GameObject& logic) {
  auto& start = logic.Add<StartGame>();
  auto& event = logic.Add<InterfaceEventExample>();
  GameObject& grid = AddButtonGrid(page, 156);
  AddGridButton(grid, "start", {kGreen, Icon::Play, "Start"}, [&] { start.MakeStarted(); });
  AddGridButton(grid, "restart", {kOrange, Icon::Restart, "Again"}, GameScenes::ReloadScene);
  AddGridButton(grid, "execute", {kBlue, Icon::Bolt, "Event"}, [&] { event.Execute(); });
  // AudioExample reads this setting on a win, so switching it off here stops the vibration of the
  // next one.
  AddGridButton(grid, "vibration", {kPurple, Icon::Vibration, "Vibration"}, [] {
    auto& vibration = Assets::Get<SenserInfo>("Vibration");
    vibration.SwitchEnable();
    Log::Info("Vibration is {}", vibration.isEnable() ? "on" : "off");
  });
  AddParagraph(page.canvas, "help", Anchored(anchor::kBottom, {0, 204}, {480, 64}),
               "Start, then drag to the green disc to win or to the red one to lose.", 22);
}

}  // namespace

void LoadEngineAssets() {
  // The game manager pays a doll for each win and advances a level record, so it needs both.
  auto& dolls = CurrencyCoinsData::Add({.type = CurrencyType::Doll}, {.idData = 1});
  Assets::Add<ShopManager>("Shop", {.dollsData = dolls});
  // Held for the run, since the scene is built again on each visit or restart but the assets are
  // loaded once.
  PerRun<EngineAssets>().dependencies = {
      Assets::Add<LevelsData>("LevelsData"),
      Assets::Add<LevelsContainer>("Levels", {.levelsGroup = {std::vector<Template>(1)}}),
      Assets::Add<CoinsData>("Coins", {.initCoins = kStartCoins}),
      Assets::Add<SenserInfo>("Vibration"),
      Assets::Add<VirtualCamerasManager>("Cameras"),
  };
}

void BuildEngineScene() {
  const Page page = AddPage();
  AddBackButton(page);
  page.canvas.Add<InputSystem>({.mainGraphicRaycaster = page.canvas.Get<Canvas>()});
  page.camera.gameObject().Add<CameraBrain>();
  AddGround();
  GameObject& cube = AddCube();

  GameObject& logic = CreateObject("Examples");
  auto& injector = logic.Add<MonoInjector>({.dependencies = PerRun<EngineAssets>().dependencies});
  // The game manager and the camera controller belong to the scene and are new at each build, so
  // they join the run's assets here.
  injector.config.dependencies.emplace_back(logic.Add<GameManager>());
  // The tag OnStart has to match the startViewTag of LevelsLogic, which switches to it when a
  // level starts.
  injector.config.dependencies.emplace_back(logic.Add<ControllerVirtualCameras>(
      {.initCamera = page.camera,
       .views = {View("Default", {30, 28, -44}), View("OnStart", {0, 40, -26})}}));

  // Not in the list above: LevelsLogic hands this view to the manager at the loss.
  logic.Add<SwitchCamerasExample>().controllerViewCamera.loseView = View("OnLose", {-26, 18, -44});
  logic.Add<DragingExample>({.camera = page.camera, .cube = cube});
  logic.Add<WinLostLogicExample>({.cube = cube,
                                  .winPoint = AddGoal("Win", kGoalOffset, kGreen),
                                  .lostPoint = AddGoal("Lose", -kGoalOffset, kRed)});
  logic.Add<AddCoinsExample>();
  logic.Add<AudioExample>();
  logic.Add<PhysicsExample>();
  logic.Add<ScreenShowExample>();
  AddButtons(page, logic);
}

}  // namespace clamber::examples
