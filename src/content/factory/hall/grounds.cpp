/*
 * Lays out everything round the hall: painted ground first, then the fixed buildings, trucks and
 * pond, and last a scatter of plants on whatever lawn is left. Flat paint is layered by coat, so
 * overlapping areas need different coats, while areas that only touch can share one. The plants
 * avoid the rest through IsLawn, which keeps its own list of occupied areas. Whatever is moved or
 * added here must be matched in that list, or trees will grow through it.
 */
#include <array>
#include <cmath>

#include "content/factory/floor_plan.h"
#include "content/factory/hall/hall.h"
#include "content/factory/hall/markings.h"
#include "content/factory/hall/props.h"
#include "content/factory/hall/scenery.h"
#include "content/factory/palette.h"
#include "platform/core/random.h"
#include "platform/render/outline.h"

namespace clamber::hall {
namespace {

using namespace paint;
using namespace plan;

constexpr float kHorizon = 150;
constexpr float kPavement = 2.2F;  ///< Its width, from the walls' inner faces.
constexpr float kRoadX = -16.5F;
constexpr float kRoadWidth = 6.4F;
// Shared by the water, the duck and the area that IsLawn keeps free, so the three move together.
constexpr Vec3 kPond{0.5F, 0, kSouth - 6.5F};

/// The four sides of a rectangle round the hall that reach from `inner` to `outer` beyond it.
/// Nothing is painted under the hall, since each coat costs a software renderer dearly.
void Surround(MeshBuilder& mesh, float inner, float outer, Color color) {
  const float depth = outer - inner;
  const float middle = (inner + outer) / 2;
  // These two strips include the corners, and the two below fill only the stretch between them, so
  // no ground is painted twice. The width is taken from kEast alone and so expects the hall to be
  // centred on x 0.
  for (const float z : {kNorth + middle, kSouth - middle}) {
    Patch(mesh, {0, z}, {2 * (kEast + outer), depth}, color);
  }
  for (const float x : {kEast + middle, kWest - middle}) {
    Patch(mesh, {x, (kNorth + kSouth) / 2}, {depth, kNorth - kSouth + 2 * inner}, color);
  }
}

void PaintGrounds(MeshBuilder& mesh) {
  Surround(mesh, 0, kPavement, kConcrete);
  Surround(mesh, kPavement, kHorizon, kGrass);

  Patch(mesh, {kRoadX, 0}, {kRoadWidth + 0.7F, 2 * kHorizon}, kConcrete, Coat::Cover);
  Patch(mesh, {kRoadX, 0}, {kRoadWidth, 2 * kHorizon}, kAsphalt, Coat::Line);
  // The dashes stop 3 short of the door's line on either side, which leaves room for the crossing.
  Dashes(mesh, {kRoadX, kDoorZ + 3}, {kRoadX, 70}, 22, 0.2F, kCream, Coat::Pad);
  Dashes(mesh, {kRoadX, kDoorZ - 3}, {kRoadX, -55}, 16, 0.2F, kCream, Coat::Pad);
  for (int stripe = -2; stripe <= 2; ++stripe) {
    Patch(mesh, {kRoadX + 1.2F * static_cast<float>(stripe), kDoorZ}, {0.65F, kDoorWidth}, kCream,
          Coat::Pad);
  }
  Patch(mesh, {kWest - kPavement - 0.7F, kDoorZ}, {1.4F, kDoorWidth}, kConcrete, Coat::Cover);

  const Vec3 yard = kStaffYard.center + kRight * 0.5F;
  Checker(mesh, {yard.x, yard.z}, {kStaffYard.size().x, kStaffYard.size().z}, {6, 5}, kConcrete,
          kConcrete.Darker(0.04F), Coat::Cover);
}

void StaffHouse(MeshBuilder& mesh) {
  constexpr Vec3 kSize{6.6F, 3, 4};
  mesh.Box(kSize, {.at = {0, kSize.y / 2, 0}, .color = kCream, .glow = 0.3F});
  // The triangle is extruded along its own depth and turned by 90 degrees, so the ridge runs along
  // the house. The roof overhangs the long walls by 0.4 and the ends by 0.3.
  mesh.Extrude({{-2.4F, 0}, {2.4F, 0}, {0, 1.4F}}, kSize.x + 0.6F, 0.08F,
               {.at = {0, kSize.y, 0}, .turn = {0, 90, 0}, .color = kBlue});
  mesh.Box({0.8F, 1.4F, 0.8F}, {.at = {2, 4.1F, 0.3F}, .color = kBrick});
  mesh.Box({1, 0.2F, 1}, {.at = {2, 4.8F, 0.3F}});
}

void Works(MeshBuilder& mesh) {
  mesh.Group({.at = {-6, 0, 0}}, [&] { Silo(mesh, kPink); });
  mesh.Group({.at = {-1.6F, 0, 1.5F}}, [&] { Silo(mesh, kBlue); });
  mesh.Group({.at = {4, 0, 0}}, [&] { Chimney(mesh); });
  mesh.Group({.at = {7.2F, 0, 1}}, [&] { Chimney(mesh); });
}

void PaintPond(MeshBuilder& mesh) {
  const std::vector<Vec2> shore{{-5, -1}, {-2, -3}, {4, -2.6F}, {5.2F, 1}, {2, 2.8F}, {-4, 2.2F}};
  // The bank is the pond's own outline, enlarged and one coat lower, so only its edge shows. The
  // height is not scaled, which keeps the coat where it belongs.
  mesh.Group({.scale = {1.1F, 1, 1.16F}},
             [&] { Shape(mesh, {}, RoundCorners(shore, 2, 5), kSand, Coat::Cover); });
  Shape(mesh, {}, RoundCorners(shore, 2, 5), kSky, Coat::Line);
  for (const Vec2& leaf : {Vec2(-3, 0.6F), Vec2(-2.2F, -0.7F), Vec2(3.2F, -1)}) {
    std::vector<Vec2> outline = ArcOutline(0.45F, 20, 340, 9);
    // Adds the centre point to an arc that leaves 40 degrees open, which cuts a notch into the
    // leaf.
    outline.emplace_back();
    Shape(mesh, leaf, outline, kLeaf, Coat::Pad, leaf.x * 60);
  }
}

void Duck(MeshBuilder& mesh) {
  mesh.Dome(0.7F, {.scale = {1.25F, 0.9F, 1}, .color = kYellow, .sides = 12});
  mesh.Sphere(0.42F, {.at = {0.45F, 0.85F, 0}, .color = kYellow, .sides = 12});
  mesh.Cone(0.18F, 0.4F,
            {.at = {0.95F, 0.8F, 0}, .turn = {0, 0, -90}, .color = kOrange, .sides = 8});
  mesh.Sphere(0.07F, {.at = {0.62F, 1.04F, -0.32F}, .color = kInk, .sides = 6});
}

void FlowerBed(MeshBuilder& mesh) {
  constexpr std::array kPetals{kWhite, kPink, kYellow};
  Shape(mesh, {}, ArcOutline(1.5F, 0, 330, 11), kGrass.Darker(0.06F), Coat::Cover);
  RandomGenerator random;
  for (const Color color : kPetals) {
    // The centres stay within 1.1 and the points reach 0.28 further, so each flower lies inside
    // the bed.
    const Vec2 at = random.InsideUnitCircle() * 1.1F;
    Shape(mesh, at, StarOutline(5, 0.28F, 0.17F), color, Coat::Line);
  }
}

bool IsLawn(Vec3 at) {
  constexpr float kClearance = 1.2F;
  const std::array<Bounds, 5> taken{{
      {kPond, {5, 0, 3}},
      {{0, 0, (kNorth + kSouth) / 2}, {kEast + kPavement, 0, (kNorth - kSouth) / 2 + kPavement}},
      {{kRoadX, 0, 0}, {kRoadWidth / 2, 0, kHorizon}},
      {kStaffYard.center + kForward, kStaffYard.extents + Vec3(0.5F, 0, 4.5F)},
      {{0, 0, kNorth + 5}, {9, 0, 3}},
  }};
  for (const Bounds& area : taken) {
    // The clearance is added on each side: the road's half width of 3.2 becomes 4.4, so nothing
    // grows between x -20.9 and -12.1. It also gives these flat boxes some height for the test.
    if (Bounds{area.center, area.extents + kClearance}.Contains(at)) return false;
  }
  return true;
}

/// One plant in each cell of a grid, as far as a wide window sees. Those of a kind share a mesh, so
/// that they are drawn together and only when in view.
void AddPlants(GameObject& root) {
  constexpr float kCell = 5.4F;
  // A fixed seed, so the grounds look the same on each run.
  RandomGenerator random(7);
  for (int row = -6; row <= 8; ++row) {
    for (int column = -6; column <= 6; ++column) {
      // The offset is at most 1.7, so neighbours in the grid stay at least 5.4 - 3.4 = 2 apart.
      const Vec2 cell = Vec2(column, row) * kCell + random.InsideUnitCircle() * 1.7F;
      const Vec3 at{cell.x, 0, cell.y};
      const float kind = random.Value();
      // The kind is drawn before this test, but size and turn only after it. A cell that is
      // skipped thus uses fewer random numbers, and a change to the occupied areas also changes
      // the plants in later cells.
      if (!IsLawn(at)) continue;
      // The bounds add up: 18% round trees, 32% pines, 20% bushes and the remaining 30% flower
      // beds.
      GameObject& plant = kind < 0.18F  ? AddModel(root, "round tree", RoundTree, at)
                          : kind < 0.5F ? AddModel(root, "pine tree", PineTree, at)
                          : kind < 0.7F ? AddModelPart(root, "bush", at, Shadows::None, Bush)
                                        : AddGroundModel(root, "flower bed", FlowerBed, at);
      // Variety comes from the object's scale and turn, which leaves the shared mesh alone.
      plant.SetLocalScale(random.Range(0.85F, 1.15F));
      plant.SetLocalRotation(Euler(0, random.Range(0.0F, 360.0F), 0));
    }
  }
}

}  // namespace

void AddGrounds(GameObject& root) {
  AddGroundModel(root, "grounds", PaintGrounds);
  AddModel(root, "staff house", StaffHouse, (kStaffEntrance + kStaffExit) / 2.0F + kForward * 2.5F);
  AddModelPart(root, "works", {0, 0, kNorth + 4.6F}, Shadows::None, Works);
  AddModel(root, "red truck", [](MeshBuilder& mesh) { Truck(mesh, kRed); }, {kRoadX + 1.6F, 0, 5});
  AddModel(root, "blue truck", [](MeshBuilder& mesh) { Truck(mesh, kBlue); },
           {kRoadX + 1.6F, 0, -12});
  AddGroundModel(root, "pond", PaintPond, kPond);
  AddModel(root, "rubber duck", Duck, kPond);
  AddPlants(root);
}

}  // namespace clamber::hall
