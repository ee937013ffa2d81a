/*
 * Assembles a small running factory for tests: floor, player, food stations, the employees' route
 * and building plots, all under one root. Open first creates the stats and the building record,
 * then has AddPlayer, AddStations and AddPlots create the objects and fill the fixture's fields,
 * and last passes these to the installers of the scene context. Parts that are only pointed at sit
 * on inactive shelves. Carry needs that finished scene, and RunUntil moves it forward in time.
 */
#include "factory/bare_factory.h"

#include "common/player_data.h"
#include "factory/buildings/build_button.h"
#include "factory/buildings/build_zone.h"
#include "factory/buildings/building_status.h"
#include "factory/employees/employee_animation_controller.h"
#include "factory/food/food_conveyor.h"
#include "factory/food/food_distributor_model.h"
#include "factory/installers/installers.h"
#include "factory/money/dropped_money.h"
#include "factory/production/production_factory_container.h"
#include "factory/triggers/employee_triggers.h"
#include "factory/triggers/exit.h"
#include "gameplay/character/body_mover.h"
#include "gameplay/character/rope_solver.h"
#include "platform/animation/animator.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/rope/rope.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace clamber::meta {
namespace {

GameObject& AddVolume(GameObject& parent, Vec3 position) {
  GameObject& volume = parent.AddChild("Volume", position);
  volume.Add<BoxCollider>({.isTrigger = true});
  return volume;
}

/// For components that are only pointed at, and so need not run.
GameObject& AddShelf(GameObject& parent) {
  GameObject& shelf = parent.AddChild("Shelf");
  // Switched off before the caller adds components, as one added to an active object could already
  // start.
  shelf.SetActive(false);
  return shelf;
}

void BuildEmployee(GameObject& root) {
  root.Add<RigidBody>({.isKinematic = true});
  root.Add<SphereCollider>({.radius = 0.35F, .isTrigger = true});
  auto& agent = root.Add<NavMeshAgent>();
  auto& employee =
      root.Add<Employee>({root.AddChild("Hands"), agent, root.Add<CanvasGroup>({.alpha = 0}),
                          root.Add<CanvasGroup>({.alpha = 0})});
  root.Add<EmployeeAnimationController>({root.Add<Animator>(), employee, agent});
}

Template MachineOf(int jobSeconds) {
  // The job length is captured by value, because the template runs after this call has returned,
  // when a machine is made.
  return [jobSeconds](GameObject& root) {
    GameObject& shelf = AddShelf(root);
    AddVolume(root, {});
    root.Add<ProductionFactory>({
        .animator = root.Add<Animator>(),
        .workingBaseTime = jobSeconds,
        .prepareWorkingPoint = root.AddChild("Prepare", {0, 0, -1.5F}),
        .workingPoint = root.AddChild("Work", {0, 0.5F, -1}),
        .workingAnimationID = 3,
        .droppedMoneyPrefab =
            [](GameObject& coin) { coin.Add<DroppedMoney>({.model = coin.Add<MeshRenderer>()}); },
        .moneySpawnPoint = root,
        .moneyDropPoint = root,
        .progressCanvas = shelf.Add<CanvasGroup>(),
        .progressText = shelf.Add<Label>(),
        .progressSlider =
            shelf.Add<Slider>({.fill = AddWidget(shelf, "Fill").Get<RectTransform>()}),
        .startFX = root.Add<ParticleSystem>(),
        .view = root.AddChild("View"),
    });
  };
}

struct PanelInstaller final : Installer {
  void InstallBindings(Container& container) override {
    container.Bind<BuildButton>(AddShelf(gameObject()).Add<BuildButton>());
    container.BindFactory<Popup>();
  }
};

}  // namespace

void BareFactory::Open(const Plan& plan) {
  // Only the first value and the step per upgrade differ between the stats: a player capacity of 3
  // with step 2 goes 3, 5, 7.
  const auto stat = [](StatType type, int value, int step) {
    return Stat{type, 1, 9, value, step, 1};
  };
  stats = Assets::Add<MetaData>(
      "Stats",
      {.initData = {stat(StatType::PlayerCapacity, 3, 2), stat(StatType::DistibutorCapacity, 2, 2),
                    stat(StatType::Income, 0, 25), stat(StatType::IncomeSpeed, 0, 5)}});
  record = Assets::Add<BuildingsData>("Buildings");
  // Zero is a real amount to store, which is why only a negative one keeps the saved count. It is
  // set before the scene is built, so that the first frame already runs with it.
  if (plan.storedFood >= 0) record->SetFoodCount(plan.storedFood);

  Instantiate([&](GameObject& root) {
    root.Add<NavMeshSurface>({.floors = {{{}, {12, 0, 8}}}, .cellSize = 0.5F});
    AddPlayer(root);
    AddStations(root, plan.hiring);
    AddPlots(root, plan.machines);
    // Added last, because the installer config takes employees, generator and distributor here,
    // and those fields are filled only by AddStations above.
    root.Add<SceneContext>({{
        root.Add<PanelInstaller>(),
        root.Add<MetaInstaller>({
            .currenciesData = {CurrencyCoinsData::Add({CurrencyType::Money}, {1, 0}),
                               CurrencyCoinsData::Add({CurrencyType::Doll}, {2, 0})},
            .metaData = stats,
            .buildingsData = record,
            .productionMachineContainer = Assets::Add<ProductionFactoryContainer>(
                "Machines", {{{ProductionType::Ploffin, MachineOf(plan.jobSeconds)}}}),
            .employeeDistributor = employees,
            .foodGenerator = generator,
            .foodDistributor = distributor,
        }),
    }});
  });
  RunFrames();
}

void BareFactory::Carry(int count) {
  // Food is created and handed over directly, without waiting for the generator's timing or the
  // conveyor.
  for (int i = 0; i < count; ++i) player->TakeFood(generator->CreateFood());
}

float BareFactory::RunUntil(const std::function<bool()>& condition) {
  float seconds = 0;
  // The condition is tested before the first frame, so one that already holds gives 0. The seconds
  // are simulated time, kFrameSeconds for each frame.
  for (; seconds < 30 && !condition(); seconds += kFrameSeconds) RunFrames();
  // The condition is asked once more here, so it should have no side effects. A timeout marks the
  // test as failed, but the call still returns and the test goes on.
  EXPECT_TRUE(condition()) << "It never happened";
  return seconds;
}

void BareFactory::AddPlayer(GameObject& root) {
  GameObject& body = AddShelf(root);
  hand = body.Add<BallMover>({.connectedRope = body.Add<RopeSolver>({.rope = body.Add<Rope>()})});
  // This pointer lives outside the fixture, so each Open replaces the body left by the one before.
  PlayerData::playerMover = body.Add<BodyMover>({.balls = {hand}});
  player = root.AddChild("Player").Add<PlayerController>({root.AddChild("Stack", {0, 1, 0})});
}

void BareFactory::AddStations(GameObject& root, bool hiring) {
  GameObject& shelf = AddShelf(root);
  const auto food = [](GameObject& item) {
    const auto slab = [](MeshBuilder& mesh) { mesh.Box({1, kFoodHeight, 1}); };
    item.Add<Food>({item.Add<MeshRenderer>({CachedMesh("slab", slab)})});
  };
  generator = root.AddChild("Generator")
                  .Add<FoodGenerator>({
                      .foodPrefab = food,
                      .foodConveyor = root.Add<FoodConveyor>(
                          {root.AddChild("Start"), root.AddChild("End", kRight)}),
                      .canvasGroup = shelf.Add<CanvasGroup>(),
                      .generateFillImage = shelf.Add<Image>(),
                      .playersFoodText = shelf.Add<Label>(),
                      .poolSize = 2,
                  });

  GameObject& canteen = AddVolume(root, {-3, 0, 0});
  distributor = canteen.Add<FoodDistributor>({.modelParent = canteen});
  // These match the distributor's capacity stat, which starts at 2 and grows by 2, so the first
  // two upgrades have a model. Each template copies its capacity, since it runs after the loop has
  // ended.
  for (const int capacity : {2, 4, 6}) {
    distributor->config.modelPrefabs[capacity] = [capacity](GameObject& model) {
      for (int i = 0; i < capacity; ++i) model.AddChild("Food Pivot", Vec3(i, 1, 0));
      model.Add<FoodDistributorModel>({model.Add<Animator>(), capacity});
    };
  }

  GameObject& exit = AddVolume(root, {9, 0, -5});
  exit.Add<ExitTrigger>({ExitTrigger::TargetType::Employee});
  employees = root.Add<EmployeeDistributor>({
      .employeePrefab = BuildEmployee,
      .foodDistributor = distributor,
      .spawnPoint = root.AddChild("Spawn", {-10, 0, 0}),
      .foodDistributorPoint = canteen,
      .waitingFreeFactoryPoint = AddVolume(root, kWaitingPoint).Add<WaitTrigger>().gameObject(),
      .exitPoint = exit,
  });
  // With hiring off the loop body never runs and the line has no places. Otherwise they lie at x =
  // -6, -7 and -8.
  for (int i = 0; hiring && i < 3; ++i) {
    employees->config.checkpointPoints.emplace_back(
        root.AddChild("Line", kLineFront - Vec3(i, 0, 0)));
  }
}

void BareFactory::AddPlots(GameObject& root, int count) {
  // A second Open in one test would otherwise leave the plots of the old scene at the front, where
  // machine(0) looks.
  plots.clear();
  GameObject& shelf = AddShelf(root);
  auto& status = shelf.AddChild("Status").Add<BuildingStatus>(
      {.closedDisplay = shelf.AddChild("Closed"), .openedDisplay = shelf.AddChild("Open")});
  for (int i = 0; i < count; ++i) {
    // Plots stand 4 apart, at x = 3, 7, 11 and so on, and the building id equals the index.
    GameObject& plot = root.AddChild("Plot", Vec3(3 + 4 * i, 0, 0));
    plots.emplace_back(plot.Add<FactoryZone>({
        .building = {.buildingID = i, .currencyDisplay = status, .interactPulseTarget = shelf},
        .buildArea = plot.AddChild("Area"),
        .factoryHolder = plot,
    }));
  }

  // A saved zone is left as it is, so that progress from before a restart is not overwritten.
  if (record->GetData<BuildZone>(0) != nullptr) return;
  // The zone goes in before its plots, because a plot is stored inside the entry of its zone.
  record->SetData(0, BuildState::Builded, &shelf.Add<BuildZone>({.factories = plots}));
  for (const auto& plot : plots)
    record->SetData(plot->buildingID(), BuildState::Builded, plot.get(), 0);
}

}  // namespace clamber::meta
