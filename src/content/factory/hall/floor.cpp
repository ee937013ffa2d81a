#include <array>

#include "content/factory/floor_plan.h"
#include "content/factory/hall/hall.h"
#include "content/factory/hall/markings.h"
#include "content/factory/hall/props.h"
#include "content/factory/hall/scenery.h"
#include "content/factory/palette.h"
#include "gameplay/tags.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/physics/collider.h"
#include "platform/render/outline.h"

namespace clamber::hall {
namespace {

using namespace paint;
using namespace plan;

constexpr float kWidth = kEast - kWest;

struct Furniture {
  const char* name;
  void (*model)(MeshBuilder&);
};

constexpr std::array<Furniture, 4> kFurniture{{{"toy shelf", ToyShelf},
                                               {"barrels", Barrels},
                                               {"toy blocks", ToyBlocks},
                                               {"parcel pallet", ParcelPallet}}};

/// Only the middle of the hall: each zone lays its own floor.
void PaintFloor(MeshBuilder& mesh) {
  constexpr Vec2 kWalkway{kWidth, kDoorWidth - 0.6F};
  Checker(mesh, {0, (kHubNorth + kHubSouth) / 2}, {kWidth, kHubNorth - kHubSouth},
          {kTilesAcross, 7}, kCream.Darker(0.01F), kSand.Lighter(0.25F), Coat::Ground,
          {{{0, kDoorZ}, kWalkway}});

  Patch(mesh, {0, kDoorZ}, kWalkway, kSky.Lighter(0.55F), Coat::Cover);
  for (const float side : {-1.0F, 1.0F}) {
    const float z = kDoorZ + side * (kWalkway.y / 2 - 0.2F);
    Dashes(mesh, {kWest, z}, {kEast, z}, 16, 0.14F, kWhite, Coat::Line);
  }
  constexpr Vec2 kMedallion{0, kDoorZ};
  Shape(mesh, kMedallion, ArcOutline(1.9F, 0, 350, 35), kWhite, Coat::Pad);
  Shape(mesh, kMedallion, RoundCorners(StarOutline(10, 1.85F, 1.3F), 0.3F, 1),
        kPurple.Lighter(0.55F), Coat::Rim);
  Shape(mesh, kMedallion, RoundCorners(StarOutline(5, 1.1F, 0.52F), 0.12F, 2),
        kYellow.Lighter(0.45F), Coat::Emblem);
}

/// Fills the strips between the outer machines and the walls.
void AddFurniture(GameObject& root) {
  constexpr float kFurnitureWidth = 2.1F;
  constexpr float kFurnitureDepth = 2.4F;
  constexpr float kX = kEast - kFurnitureWidth / 2;
  int piece = 0;
  for (int zone = 0; zone < kZoneCount; ++zone, ++piece) {
    for (const float x : {-kX, kX}) {
      const Furniture& furniture = kFurniture.at(piece++ % kFurniture.size());
      const Vec3 at{x, 0, Machine(zone, 0).z};
      AddModel(root, furniture.name, furniture.model, at);
      AddBlock(root, at, {kFurnitureWidth, kFurnitureDepth});
      // The gap to the machine beside it is too narrow to pass, and would catch the creature.
      const float inner = kX - kFurnitureWidth / 2;
      const float machine = kPlotX.back();
      AddBarrier(root, {Sign(x) * (inner + machine) / 2, 0, at.z},
                 {inner - machine, kFurnitureDepth});
    }
  }
  for (const Vec3& at :
       // The one in the west fills the gap behind the upgrade terminal.
       {Vec3(kWest + 0.45F, 0, kHubNorth - 0.7F), Vec3(kEast - 0.6F, 0, kHubNorth - 0.7F),
        Vec3(kWest + 0.6F, 0, kSouth + 0.8F), Vec3(kEast - 0.6F, 0, kSouth + 0.8F)}) {
    AddModel(root, "potted plant", PottedPlant, at);
    AddBlock(root, at, {1, 1});
  }
}

}  // namespace

void AddFloor(GameObject& root) {
  const Bounds hall{{0, 0, (kNorth + kSouth) / 2}, {kWidth / 2, 0, (kNorth - kSouth) / 2}};
  GameObject& floor = AddGroundModel(root, "floor", PaintFloor);
  floor.Add<NavMeshSurface>({.floors = {hall, kStaffYard}});

  // The only thing that limbs plant on. It reaches past the walls, as their rays do.
  floor.SetLayer(Layers::kWalls);
  floor.Add<BoxCollider>({.size = hall.size() + Vec3(16, 2, 16), .center = hall.center - kUp});

  AddFurniture(root);
}

}  // namespace clamber::hall
