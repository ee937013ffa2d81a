/*
 * Dresses the objects along the employees' road with models, triggers and the components that
 * react to them. The doors, the line and the waiting mark stand alone, while the gate ties two
 * trigger areas and two queues to a checkpoint, whose passing employee also drives the booms.
 * Sizes are in each object's own space, with the floor at height 0 and +z as the front.
 */
#include "content/factory/staff/employee_road.h"

#include "content/factory/model_part.h"
#include "content/factory/palette.h"
#include "factory/employees/employee.h"
#include "factory/employees/employee_checkpoint.h"
#include "factory/triggers/employee_triggers.h"
#include "factory/triggers/exit.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"

namespace clamber {
namespace {

using namespace paint;

constexpr float kLineSpacing = 1.1F;
// Lifts flat marks just off the floor, so that the two surfaces don't flicker through each other.
constexpr float kMarkHeight = 0.02F;
constexpr float kGateHalfWidth = 1.5F;
// The post is 0.44 wide, so its outer face ends exactly at the gate's half width: 1.28 + 0.22 =
// 1.5.
constexpr float kPostX = kGateHalfWidth - 0.22F;

void AddTrigger(GameObject& object, float width, float depth) {
  // Centred one up and 2 high, the box stands on the floor. As a trigger it notices bodies without
  // stopping them.
  object.Add<BoxCollider>({.size = {width, 2, depth}, .center = kUp, .isTrigger = true});
}

/// A booth deep enough to hide an employee who stands at its origin.
void AddDoor(GameObject& door, const std::string& name, Color color, float arrowTurn) {
  AddModelPart(door, name, {}, Shadows::Cast, [&](MeshBuilder& mesh) {
    mesh.BevelBox({2, 2, 1}, 0.08F, {.at = {0, 1, 0}, .color = kCream});
    mesh.BevelBox({1.5F, 1.85F, 0.1F}, 0.04F, {.at = {0, 0.92F, 0.5F}, .color = color});
    mesh.Box({1.2F, 1.7F, 0.04F}, {.at = {0, 0.85F, 0.55F}, .color = kInk});
    mesh.RoundedBox({2.2F, 0.3F, 1.25F}, 0.12F, {.at = {0, 2.1F, 0}, .color = color});
    // An arrow laid flat on the roof, just above its top at 2.25. `arrowTurn` makes it point
    // opposite ways on the two doors.
    mesh.Polygon({{0, 0.42F},
                  {0.42F, 0},
                  {0.17F, 0},
                  {0.17F, -0.38F},
                  {-0.17F, -0.38F},
                  {-0.17F, 0},
                  {-0.42F, 0}},
                 {.at = {0, 2.26F, 0}, .turn = {90, arrowTurn, 0}, .color = kCream});
  });
}

void FloorRing(MeshBuilder& mesh, float radius, Color color) {
  // Two points at the same height give a flat band 0.1 wide, with `radius` as its outer edge.
  mesh.Lathe({{radius, kMarkHeight}, {radius - 0.1F, kMarkHeight}}, {.color = color, .sides = 20});
}

void GatePosts(MeshBuilder& mesh) {
  mesh.Mirrored([&] {
    mesh.BevelBox({0.44F, 1.15F, 0.7F}, 0.1F, {.at = {kPostX, 0.57F, 0}, .color = kIndigo});
    mesh.Dome(0.16F, {.at = {kPostX, 1.15F, 0}, .color = kLime, .glow = 0.6F});
  });
}

/// Hinged at its origin, reaching along -x.
void GateBoom(MeshBuilder& mesh) {
  constexpr int kStripes = 4;
  // A stripe is (1.28 - 0.24) / 4 = 0.26 long, so a boom measures 1.04. Hinged at 1.08, it ends
  // 0.04 short of the middle, and the pair leaves a gap of 0.08.
  constexpr float kStripe = (kPostX - 0.24F) / kStripes;
  for (int i = 0; i < kStripes; ++i) {
    mesh.Box({kStripe, 0.16F, 0.14F}, {.at = {-kStripe * (static_cast<float>(i) + 0.5F), 0, 0},
                                       .color = i % 2 == 0 ? kCream : kRed});
  }
}

void AddGateModel(GameObject& gate, const meta::EmployeeCheckpoint& checkpoint) {
  constexpr Vec3 kHinge{kPostX - 0.2F, 0.85F, 0};
  AddModelPart(gate, "Gate posts", {}, Shadows::Cast, GatePosts);
  GameObject& right = AddModelPart(gate, "Gate boom", kHinge, Shadows::Cast, GateBoom);
  GameObject& left =
      AddModelPart(gate, "Gate boom", kHinge * Vec3(-1, 1, 1), Shadows::Cast, GateBoom);
  // Half a turn makes the same mesh reach along +x from the other post.
  left.SetLocalRotation(Euler(0, 180, 0));

  const auto raise = [&right, &left](const Animator&, float) {
    for (GameObject* boom : {&right, &left}) {
      // Turns on from the resting rotation, in the boom's own axes, so the same -85 lifts both
      // booms although one is turned round. Setting the angle outright would lose the left one's
      // half turn.
      boom->SetLocalRotation(boom->localRotation() * Euler(0, 0, -85));
    }
  };
  const auto inUse = [&checkpoint](const Animator&) {
    return static_cast<bool>(checkpoint.passingEmployee());
  };
  // "shut" needs no pose, being the rest position of `parts`. The gate opens in 0.2 seconds and
  // takes 0.4 to close.
  gate.Add<Animator>({
      .parts = {right, left},
      .states = {{"shut"}, {"open", raise, 0}},
      .transitions = {{"shut", "open", inUse, 0.2F}, {"open", "shut", std::not_fn(inUse), 0.4F}},
  });
}

}  // namespace

void AddStaffEntrance(GameObject& door) { AddDoor(door, "Staff entrance", kBlue, 0); }

void AddStaffExit(GameObject& door) {
  AddDoor(door, "Staff exit", kGreen, 180);
  // The thin strip lies across the middle of the booth. An employee's collider has a radius of
  // 0.35, so it touches the strip with its centre 0.4 from the origin, already behind the front at
  // 0.5.
  AddTrigger(door, 1.2F, 0.1F);
  door.Add<meta::ExitTrigger>({.targetType = meta::ExitTrigger::TargetType::Employee});
}

std::vector<Ref<GameObject>> AddEmployeeLine(GameObject& line, int places) {
  std::vector<Ref<GameObject>> points;
  // `places` must not be negative; 0 gives an empty line.
  points.reserve(places);
  for (int i = 0; i < places; ++i) {
    points.emplace_back(
        AddModelPart(line, "Place in line", -kForward * kLineSpacing * static_cast<float>(i),
                     Shadows::Receive, [](MeshBuilder& mesh) { FloorRing(mesh, 0.46F, kSky); }));
  }
  return points;
}

void AddWaitingPoint(GameObject& spot) {
  AddModelPart(spot, "Waiting mark", {}, Shadows::Receive, [](MeshBuilder& mesh) {
    // A clock face.
    const Color ink = kPurple.Lighter(0.35F);
    FloorRing(mesh, 0.8F, ink);
    mesh.Quad({0.1F, 0.55F}, {.at = {0, kMarkHeight, 0.22F}, .turn = kFacingUp, .color = ink});
    mesh.Quad({0.4F, 0.1F}, {.at = {0.2F, kMarkHeight, 0}, .turn = kFacingUp, .color = ink});
  });
  // Half as wide as the ring, so an employee must come well inside the mark to set it off.
  AddTrigger(spot, 0.8F, 0.8F);
  spot.Add<meta::WaitTrigger>();
}

meta::EmployeeCheckpoint& AddCheckpointGate(GameObject& gate) {
  const auto area = [&gate](const char* name, float margin) -> meta::CheckpointTrigger& {
    GameObject& object = gate.AddChild(name);
    // With a margin of 0 the area is 3 by 2; with 0.3 it is 3.3 by 2.3, which puts its edge 0.15
    // further out on all sides.
    AddTrigger(object, 2 * kGateHalfWidth + margin, 2 + margin);
    return object.Add<meta::CheckpointTrigger>();
  };
  const auto queue = [&gate](float side) -> std::vector<Ref<GameObject>> {
    // `side` turns the whole offset round: 1 gives x 1, z -2.2 and -1 gives x -1, z 2.2, which is
    // the right-hand side for either direction. The nearest place is clear of the exit area, which
    // ends at z 1.15, even with an employee's radius of 0.35 added.
    return {gate.AddChild("Queue point", Vec3(1, 0, -2.2F) * side),
            gate.AddChild("Queue point", Vec3(1, 0, -3.1F) * side)};
  };
  // The exit area encloses the other, so whoever takes the gate frees it, whichever way it leaves.
  auto& checkpoint = gate.Add<meta::EmployeeCheckpoint>({
      .enterAreaTrigger = area("Enter area", 0),
      .exitAreaTrigger = area("Exit area", 0.3F),
      .enterQueuePoints = queue(1),
      .exitQueuePoints = queue(-1),
  });
  // Comes after the checkpoint, because the booms' animation reads it for as long as the gate
  // exists.
  AddGateModel(gate, checkpoint);
  return checkpoint;
}

}  // namespace clamber
