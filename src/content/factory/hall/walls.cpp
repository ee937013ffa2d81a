/*
 * Lays out the hall's walls once, as centre lines on the ground, and derives both the visible mesh
 * and the colliders from that list, so the two cannot drift apart. One mesh recipe draws all the
 * walls, turning a run modelled along x to the heading of each line. AddWalls then blocks the same
 * lines and adds two barriers that hold back the player alone.
 */
#include <array>
#include <cmath>

#include "content/factory/floor_plan.h"
#include "content/factory/hall/hall.h"
#include "content/factory/hall/scenery.h"
#include "content/factory/palette.h"
#include "platform/render/outline.h"

namespace clamber::hall {
namespace {

using namespace paint;
using namespace plan;

constexpr float kBayLength = 3.9F;  ///< About, from pillar to pillar.
constexpr float kBackHeight = 4.4F;
constexpr float kLowHeight = 1;  ///< Of the other three, which the camera looks over.

/// Along x or z, with the hall on its right.
struct Wall {
  Vec3 from;
  Vec3 to;
  float height;
};

std::array<Wall, 6> Walls() {
  // Centre lines lie half a thickness outside the floor, which leaves the inner faces on its edge.
  constexpr float kOut = kWallThickness / 2;
  constexpr float kX = kEast + kOut;
  constexpr float kBack = kNorth + kOut;
  constexpr float kFront = kSouth - kOut;
  // The lines stop half a thickness short of the doorway because AddWalls lengthens each collider
  // by that much at both ends. The free opening is then exactly kDoorWidth.
  constexpr float kDoorNorth = kDoorZ + kDoorWidth / 2 + kOut;
  constexpr float kDoorSouth = kDoorZ - kDoorWidth / 2 - kOut;
  return {{{{-kX, 0, kFront}, {-kX, 0, kDoorSouth}, kLowHeight},
           {{-kX, 0, kDoorNorth}, {-kX, 0, kBack}, kLowHeight},
           {{-kX, 0, kBack}, {kX, 0, kBack}, kBackHeight},
           {{kX, 0, kBack}, {kX, 0, kDoorNorth}, kLowHeight},
           {{kX, 0, kDoorSouth}, {kX, 0, kFront}, kLowHeight},
           {{kX, 0, kFront}, {-kX, 0, kFront}, kLowHeight}}};
}

void Window(MeshBuilder& mesh, Vec3 at, Vec2 size) {
  mesh.Box({size.x + 0.25F, size.y + 0.25F, kWallThickness + 0.08F}, {.at = at});
  for (const float side : {-1.0F, 1.0F}) {
    // For a window 2 wide, each pane is 0.94 wide and centred 0.53 from the middle, so it spans
    // 0.06 to 1 and leaves a bar of 0.12 between the panes.
    mesh.Box({size.x / 2 - 0.06F, size.y, kWallThickness + 0.12F},
             {.at = at + kRight * side * (size.x / 4 + 0.03F), .color = kGlass, .glow = 0.7F});
  }
}

/// Along x, centred, with the hall towards -z.
void WallRun(MeshBuilder& mesh, float length, float height) {
  constexpr float kSkirting = 0.5F;
  mesh.Box({length, height, kWallThickness},
           {.at = {0, height / 2, 0}, .color = kBrick.Lighter(0.3F), .glow = 0.35F});
  mesh.Box({length, kSkirting, kWallThickness + 0.14F},
           {.at = {0, kSkirting / 2, 0}, .color = kBrick.Darker(0.08F), .glow = 0.25F});
  mesh.Box({length, 0.2F, kWallThickness + 0.2F},
           {.at = {0, height, 0}, .color = kBrick.Lighter(0.1F)});

  // Rounds to whole bays and then stretches them to fit, so a pillar stands at both ends. A run of
  // 10 gives 3 bays of 3.33. The run must be at least half of kBayLength long to get a bay.
  const int bays = static_cast<int>(std::lround(length / kBayLength));
  const float bay = length / static_cast<float>(bays);
  for (int i = 0; i <= bays; ++i) {
    const float x = bay * static_cast<float>(i) - length / 2;
    mesh.Box({0.8F, height + 0.3F, 0.95F}, {.at = {x, height / 2 + 0.15F, 0}, .color = kBrick});
    mesh.Box({1, 0.2F, 1.15F}, {.at = {x, height + 0.4F, 0}, .color = kCream});
    // There is one more pillar than bays, so the last has no window after it.
    if (i < bays && height > kLowHeight) {
      Window(mesh, {x + bay / 2, height * 0.6F, 0}, {2, height * 0.42F});
    }
  }
}

/// The company's emblem, a star in a cogwheel, on top of the back wall.
void Emblem(MeshBuilder& mesh) {
  // Ten shallow points with rounded corners pass for the teeth of a cogwheel.
  mesh.Extrude(RoundCorners(StarOutline(10, 1.9F, 1.35F), 0.3F, 1), 0.5F, 0, {.color = kPurple});
  mesh.Disc(1.15F, {.at = {0, 0, -0.26F}, .color = kCream, .glow = 0.6F});
  mesh.Polygon(RoundCorners(StarOutline(5, 1.05F, 0.5F), 0.12F, 2),
               {.at = {0, 0, -0.28F}, .color = kYellow, .glow = 0.6F});
}

void ModelWalls(MeshBuilder& mesh) {
  for (const Wall& wall : Walls()) {
    const Vec3 along = wall.to - wall.from;
    // A turn about y takes +x to (cos, 0, -sin), hence the minus. A wall running towards +z gets
    // -90 degrees.
    const float heading = std::atan2(-along.z, along.x) * kRadToDeg;
    mesh.Group({.at = (wall.from + wall.to) / 2.0F, .turn = {0, heading, 0}},
               [&] { WallRun(mesh, Length(along), wall.height); });
  }
  mesh.Group({.at = {0, kBackHeight + 1.1F, kNorth - 0.2F}, .turn = {15, 0, 0}},
             [&] { Emblem(mesh); });
}

}  // namespace

void AddWalls(GameObject& root) {
  AddModelPart(root, "walls", {}, Shadows::None, ModelWalls);
  for (const Wall& wall : Walls()) {
    // The thickness is added along the wall as well as across it, which fills the corners where
    // two walls meet.
    const Vec3 size = glm::abs(wall.to - wall.from) + kWallThickness;
    AddBlock(root, (wall.from + wall.to) / 2.0F, {size.x, size.z});
  }
  // The gate is for staff only, and the way out ends just behind the exit.
  AddBarrier(root, kGate, {kWallThickness + 0.6F, kDoorWidth});
  AddBarrier(root, kExit - kRight * 1.5F, {1, 2 * kDoorWidth});
}

}  // namespace clamber::hall
