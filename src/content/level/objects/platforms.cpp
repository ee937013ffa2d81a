// Walls that move, and take the limbs on them along.
#include <cmath>

#include "content/level/level_depths.h"
#include "content/level/models/machine_models.h"
#include "content/level/objects/piece_kit.h"
#include "content/level/objects/piece_types.h"
#include "content/level/objects/travel.h"
#include "gameplay/mechanisms/conveyor.h"
#include "gameplay/mechanisms/see_saw.h"
#include "gameplay/mechanisms/stabilizator.h"
#include "gameplay/tags.h"
#include "platform/physics/ball_joint.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace clamber {
namespace {

constexpr float kChevronSpacing = 0.7F;
/// Keeps rounding from costing the belt its last chevron.
constexpr float kStepSlack = 0.999F;
constexpr float kPlatformMass = 40;
/// Shared out over a plank's length: a long one would otherwise tip further, and its ends drop
/// further still.
constexpr float kTipping = 24;

}  // namespace

Template ReadMovingWall(LevelObject& source) {
  return [size = source.size(), travel = ReadTravel(source)](GameObject& piece) {
    GameObject& wall = MountOnRail(piece, travel, kBackdropZ - 0.05F);
    AddWallCollider(wall, size);
    AddModel(wall, MovingWallMesh(size, Vec2(Inverse(piece.rotation()) * travel->offset)));
  };
}

Template ReadConveyor(LevelObject& source) {
  if (!source.Has("heading")) source.Fail("it needs a heading");
  const HeadedRectangle belt = ReadHeadedRectangle(source);
  if (belt.size.y < 2 * belt.size.x)
    source.Fail("it must be twice as long as wide, along its heading");
  return [belt, speed = source.Number("speed", 1, 0.1F, 10)](GameObject& piece) {
    piece.SetRotation(piece.rotation() * belt.turn);
    AddWallCollider(piece, belt.size);
    AddModel(piece, ConveyorMesh(belt.size));

    // The chevrons run from under one roller to under the other, a whole number of steps.
    const float run = belt.size.y - belt.size.x;
    const float step = run / std::ceil(run / kChevronSpacing) * kStepSlack;
    const Template chevron = [width = belt.size.x](GameObject& block) {
      block.Add<MeshRenderer>({.mesh = ChevronMesh(width), .shadows = Shadows::None});
    };
    piece.Add<Conveyor>({.blockPrefabs = {chevron},
                         .startPoint = piece.AddChild("Start", -kUp * (run / 2)),
                         .endPoint = piece.AddChild("End", kUp * (run / 2)),
                         .blocksParent = piece.AddChild("Chevrons"),
                         .speed = speed,
                         .step = step});
  };
}

Template ReadPlatform(LevelObject& source) {
  source.ExpectUnturned();
  return [size = source.size(),
          stiffness = source.Number("stiffness", 2, 0.5F, 20)](GameObject& piece) {
    AddModel(piece, PivotMesh());
    GameObject& plank = piece.AddChild("Plank");
    AddModel(plank, PlatformMesh(size));
    plank.Add<RigidBody>({.mass = kPlatformMass,
                          .angularDrag = 3,
                          .useGravity = false,
                          .interpolate = true,
                          .lockRotation = {.x = true, .y = true}});
    plank.Add<BallJoint>();
    plank.Add<Stabilizator>({.speed = stiffness});
    plank.Add<SeeSaw>({.tipping = kTipping / std::max(size.x, size.y)});

    // Limbs plant on the trigger, which their rays see; the body bumps into the solid.
    AddZone(plank, size);
    plank.SetLayer(Layers::kWalls);
    GameObject& solid = plank.AddChild("Solid");
    solid.SetLayer(Layers::kLooseWalls);
    solid.Add<BoxCollider>({.size = {size, kColliderDepth}});
  };
}

}  // namespace clamber
