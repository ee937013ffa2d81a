#include "content/factory/stations.h"

#include "content/factory/floor_plan.h"
#include "content/factory/food/food_stations.h"
#include "content/factory/hall/markings.h"
#include "content/factory/hall/scenery.h"
#include "content/factory/palette.h"
#include "content/factory/staff/employee_road.h"
#include "content/factory/staff/employee_template.h"
#include "content/ui/kit.h"
#include "factory/employees/employee_distributor.h"
#include "factory/food/food_distributor.h"
#include "factory/food/food_generator.h"
#include "factory/stats/upgrade_terminal.h"
#include "factory/triggers/exit.h"
#include "platform/physics/collider.h"
#include "platform/render/outline.h"
#include "platform/ui/canvas.h"

namespace clamber {
namespace {

using namespace hall;
using namespace paint;
using namespace plan;

constexpr Vec2 kTerminalSize{2, 1.4F};
/// The way out's trigger, from the hall outwards, and how far its hall side lies behind the west
/// wall's face.
constexpr float kExitDepth = 1.4F;
constexpr float kExitInset = 0.1F;

Vec2 PadOf(Vec3 station) { return {station.x + kStationPad.x, station.z + kStationPad.z}; }

void PaintPads(MeshBuilder& mesh) {
  Pad(mesh, PadOf(kGenerator), kStationPadSize, kOrange, ArrowOutline(), 180);
  Pad(mesh, PadOf(kDistributor), kStationPadSize, kBlue, ArrowOutline());
  Pad(mesh, PadOf(kTerminal), kStationPadSize, kPurple,
      RoundCorners(StarOutline(5, 0.75F, 0.36F), 0.1F, 2));
  Pad(mesh, {kExit.x + 0.7F, kExit.z}, kPadSize, kGreen, ArrowOutline(), -90);
}

/// The terminal and the exit stand by the side walls, where a narrow screen cuts them off: their
/// signs slide in to stay whole.
GameObject& AddSign(GameObject& parent, Vec3 at, const std::string& text, Icon icon, Color color) {
  constexpr float kTextSize = 48;
  const Vec2 size{TextWidth(text) * kTextSize + 125, 84};
  GameObject& sign = AddBillboard(parent, "Sign", at, size);
  GameObject& face = AddWidget(sign, "Sign face");
  AddImage(face, "board", Stretched(),
           {.color = color, .radius = 30, .border = 7, .borderColor = kWhite});
  AddSprite(face, Anchored(anchor::kLeft, {50, 0}, {56, 56}), Sprite::Of(icon));
  AddLabel(face, "sign", Stretched(82, 0, 22, 0), {.text = text, .size = kTextSize});
  KeepReadable(face, WorldText::Kind::Sign);
  return sign;
}

void ModelTerminal(MeshBuilder& mesh) {
  mesh.BevelBox({kTerminalSize.x, 0.3F, kTerminalSize.y}, 0.08F,
                {.at = {0, 0.15F, 0}, .color = kSlate});
  mesh.BevelBox({1.7F, 0.9F, 1.2F}, 0.14F, {.at = {0, 0.7F, 0}, .color = kPurple});
  float x = -0.5F;
  for (const Color color : {kRed, kYellow, kGreen}) {
    mesh.Dome(0.15F, {.at = {x, 1.15F, -0.35F}, .color = color, .sides = 8});
    x += 0.5F;
  }
  mesh.Group({.at = {0, 1.85F, 0.4F}, .turn = {25, 0, 0}}, [&] {
    mesh.BevelBox({2, 1.6F, 0.4F}, 0.14F, {.color = kCream});
    mesh.Polygon(RoundCorners(RectangleOutline({1.65F, 1.25F}), 0.15F),
                 {.at = {0, 0, -0.21F}, .color = kInk, .glow = 1});
    mesh.Polygon(ArrowOutline(), {.at = {0.4F, -0.02F, -0.22F},
                                  .scale = Vec3(0.55F),
                                  .color = kGreen.Lighter(0.3F),
                                  .glow = 1});
    for (const float bar : {1.0F, 2.0F, 3.0F}) {
      mesh.Quad(
          {0.16F, 0.25F * bar},
          {.at = {0.23F * bar - 0.83F, 0.125F * bar - 0.4F, -0.22F}, .color = kYellow, .glow = 1});
    }
  });
}

/// Answers its sign.
GameObject& AddTerminal(GameObject& root) {
  GameObject& terminal = root.AddChild("Upgrade terminal", kTerminal);
  AddModel(terminal, "terminal", ModelTerminal);
  // Out to the wall, past the plant behind it, so that there is no gap to be caught in.
  const float east = kTerminal.x + kTerminalSize.x / 2;
  AddBlock(root, {(kWest + east) / 2, 0, kTerminal.z}, {east - kWest, kTerminalSize.y});
  // The whole pad as drawn. The proxy trails the head and stays where the body stopped, while the
  // head sways back over the feet: a creature let go on a corner may end with its proxy just off
  // it.
  AddStandingTrigger(terminal, kStationPadSize / 2, kStationPad);

  GameObject& dial = AddBillboard(terminal, "Dial", {0, 2, 0}, {150, 150});
  AddImage(dial, "face", Stretched(), {.color = kInk, .radius = kRound});
  Image& fill = AddImage(dial, "fill", Stretched(9),
                         {.color = kGreen, .radius = kRound, .fillMethod = FillMethod::Radial});
  AddSprite(dial, Stretched(28), theme::OutlinedIcon(Icon::Upgrade));
  terminal.Add<meta::UpgradeTerminal>(
      {.canvasGroup = dial.Add<CanvasGroup>(), .progressBar = fill});
  return AddSign(terminal, {0, 2.9F, 0.9F}, "Upgrades", Icon::Upgrade, kPurple);
}

/// A green lamp on each side of the opening in the wall.
void ModelExit(MeshBuilder& mesh) {
  for (const float side : {-1.0F, 1.0F}) {
    mesh.Group({.at = {0.2F, 1.5F, side * (kDoorWidth + kWallThickness) / 2}}, [&] {
      mesh.Cylinder(0.24F, 0.2F, {.at = kUp * 0.1F, .color = kSlate, .sides = 10});
      mesh.Sphere(0.36F, {.at = kUp * 0.5F, .color = kGreen, .glow = 0.5F, .sides = 12});
    });
  }
}

meta::EmployeeDistributor& AddStaff(GameObject& root, meta::FoodDistributor& distributor) {
  GameObject& staff = root.AddChild("Staff");
  GameObject& entrance = staff.AddChild("Entrance", kStaffEntrance, LookRotation(-kForward));
  GameObject& exit = staff.AddChild("Way home", kStaffExit, LookRotation(-kForward));
  GameObject& waitingPoint = staff.AddChild("Waiting point", kWaitingPoint);
  AddStaffEntrance(entrance);
  AddStaffExit(exit);
  AddWaitingPoint(waitingPoint);
  AddCheckpointGate(staff.AddChild("Gate", kGate, LookRotation(-kRight)));
  return staff.Add<meta::EmployeeDistributor>(
      {.employeePrefab = EmployeeTemplate(),
       .foodDistributor = distributor,
       .spawnPoint = entrance,
       .checkpointPoints =
           AddEmployeeLine(staff.AddChild("Line", kLineFront, LookRotation(-kRight)), kLinePlaces),
       .foodDistributorPoint = staff.AddChild("Service point", kDistributor + kServicePoint),
       .waitingFreeFactoryPoint = waitingPoint,
       .exitPoint = exit});
}

}  // namespace

Stations AddStations(GameObject& root, const std::vector<int>& distributorCapacities) {
  AddGroundModel(root, "station pads", PaintPads);
  AddBlock(root, kGenerator, {kGeneratorSize.x, kGeneratorSize.z});
  AddBlock(root, kDistributor, {kDistributorSize.x, kDistributorSize.z});
  auto& distributor =
      AddFoodDistributor(root.AddChild("Food distributor", kDistributor), distributorCapacities);

  GameObject& exit = root.AddChild("Exit", kExit);
  AddModelPart(exit, "exit lamps", {}, Shadows::None, ModelExit);
  // The way out begins in the doorway, behind the wall's face: a creature pressed against the wall
  // beside it stays in the hall, although the player's trigger reaches a little past its head.
  const float exitMiddle = kWest - kExitInset - kExitDepth / 2 - kExit.x;
  exit.Add<BoxCollider>(
      {.size = {kExitDepth, 2, kDoorWidth}, .center = {exitMiddle, 1, 0}, .isTrigger = true});

  return {.generator = AddFoodGenerator(root.AddChild("Food generator", kGenerator)),
          .distributor = distributor,
          .employees = AddStaff(root, distributor),
          .exit = exit.Add<meta::ExitTrigger>(),
          .terminalSign = AddTerminal(root),
          .exitSign = AddSign(exit, {0.5F, 0, 1.55F}, "Exit", Icon::Run, kGreen)};
}

}  // namespace clamber
