/*
 * Builds a whole zone under one area object: a block and a plot for each machine, the finished
 * floor, the building site and the stand where the zone is sold. Zone and plots share the same
 * sales stand, whose config goes into their own component. The BuildZone component then receives
 * the plots and both views of the floor. Pads and machines are placed by the hall's coordinates
 * from the floor plan, but the floor and site meshes are drawn about the middle of the zone, so
 * their z values have the zone's z taken off.
 */
#include "content/factory/zones.h"

#include <fmt/core.h>

#include "content/effects/effects.h"
#include "content/factory/hall/markings.h"
#include "content/factory/hall/props.h"
#include "content/factory/hall/scenery.h"
#include "content/factory/palette.h"
#include "content/ui/kit.h"
#include "factory/buildings/build_zone.h"
#include "factory/buildings/building_status.h"
#include "factory/production/factory_zone.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "platform/physics/collider.h"
#include "platform/render/outline.h"

namespace clamber {
namespace {

using namespace hall;
using namespace paint;
using namespace plan;
using meta::BuildState;

constexpr Vec2 kFloorSize{kEast - kWest, kZoneDepth};
constexpr Vec2 kEdgeSize{kFloorSize.x, 0.34F};
constexpr Vec2Int kTiles{kTilesAcross, 5};
// Leaves a border of 0.3 around each side of a machine.
constexpr Vec2 kMatSize{kMachineSize + 0.6F, kMachineSize + 0.6F};
constexpr float kMatCorner = 0.5F;
constexpr float kTriggerRadius = 1.1F;
constexpr Vec3 kTagOffset =
    kPadToMachine + Vec3(0, 1.3F, -0.7F);  ///< Clear of the creature on the pad.

// Returns the pill and not the billboard around it, so that callers can put an icon or text inside
// the pill and hand it on as a background.
Image& AddTag(GameObject& parent, Vec2 size, Color color) {
  GameObject& tag = AddBillboard(parent, "Tag", kTagOffset, size);
  KeepReadable(tag, WorldText::Kind::Mark);
  return AddImage(tag, "pill", Stretched(),
                  {.color = color,
                   .radius = kRound,
                   .border = 8,
                   .borderColor = kWhite,
                   .shadow = {.color = kInk.WithAlpha(0.3F), .offset = {0, -9}}});
}

/// The part that all buildings share: the trigger, the pad and the two tags.
meta::Building::Config AddSalesStand(GameObject& building, int id, int price, BuildState state) {
  // The returned config refers to objects made under `building`, so it belongs in a component of
  // that same building.
  AddStandingTrigger(building, kTriggerRadius);
  GameObject& status = building.AddChild("Status");

  GameObject& closed = status.AddChild("Closed");
  AddSprite(AddTag(closed, {130, 130}, theme::kMuted).gameObject(), Stretched(28),
            Sprite::Of(Icon::Lock));

  GameObject& opened = status.AddChild("For sale");
  GameObject& pad = AddGroundModel(opened, "build pad", [](MeshBuilder& mesh) {
    Pad(mesh, {}, kPadSize, kYellow, PlusOutline());
  });
  // The pill is sized by the number of digits: a price of 99 gets a width of 220, and 100 gets
  // 290.
  Image& tag = AddTag(opened, {price < 100 ? 220 : 290, 104}, kWhite);
  GameObject& pill = tag.gameObject();

  // The price text starts empty. The component receives the parts of both displays, and the config
  // below carries the price itself.
  auto& display = status.Add<meta::BuildingStatus>(
      {.closedDisplay = closed,
       .openedDisplay = opened,
       .icon = AddSprite(pill, Anchored(anchor::kLeft, {62, 0}, {76, 76}), {}),
       .openBackground = tag,
       .amountText = AddTitle(pill, "price-tag", Stretched(104, 4, 26, 0), "", 62),
       .enoughMoneyColor = kGreen,
       .notEnoughMoneyColor = kRed});
  return {.buildingID = id,
          .buildCost = price,
          .currencyDisplay = display,
          .baseState = state,
          .interactPulseTarget = pad,
          .interactPulseStrenght = 0.25F,
          .interactPulseInterval = 0.5F};
}

/// Round for the player, who should slide past a machine rather than stick to it.
void AddMachineBlock(GameObject& parent, Vec3 at) {
  GameObject& block = parent.AddChild("Machine block", at + kUp);
  // With a height of 10 the round ends of the capsule are far above and below the floor, so the
  // player meets only its straight side.
  block.Add<CapsuleCollider>({.radius = kMachineSize / 2, .height = 10});
  // Navigation gets a cube of the machine's full size, which covers more at the corners than the
  // round collider does.
  block.Add<NavMeshObstacle>({.size = Vec3(kMachineSize)});
}

// The building ID is the index within the zone, so plots of different zones share the same
// numbers. Mat and gift vary only with the zone's colour, which is why their names carry the zone
// and not the plot.
meta::FactoryZone& AddPlot(GameObject& parent, int zone, int index,
                           const Economy::Machine& machine) {
  const Color color = kZoneColors.at(zone);
  GameObject& plot = parent.AddChild(fmt::format("Plot {}-{}", zone, index), PlotPad(zone, index));
  AddGroundModel(
      plot, fmt::format("machine mat {}", zone),
      [color](MeshBuilder& mesh) {
        Shape(mesh, {}, RoundCorners(RectangleOutline(kMatSize), kMatCorner), color.Lighter(0.42F),
              Coat::Cover);
      },
      kPadToMachine);
  GameObject& gift = AddModel(
      plot, fmt::format("gift {}", zone),
      [color](MeshBuilder& mesh) { GiftBox(mesh, 2.3F, color, kYellow.Lighter(0.3F)); },
      kPadToMachine);

  // Switched off before the component is added, so the FactoryZone joins an inactive object. The
  // pad, tags, mat and gift stay hidden with the plot until it is activated.
  plot.SetActive(false);
  return plot.Add<meta::FactoryZone>(
      {.building = AddSalesStand(plot, index, machine.price, BuildState::Unlocked),
       .productionType = machine.type,
       .buildArea = gift,
       .factoryHolder = plot.AddChild("Machine holder", kPadToMachine)});
}

// The floors and the site have their origin in the middle of the zone.

/// Along the side that faces the middle of the hall.
Vec2 EdgeOf(int zone) { return {0, Sign(kZoneZ.at(zone)) * (kEdgeSize.y - kZoneDepth) / 2}; }

void PaintWorkshop(MeshBuilder& mesh, int zone) {
  const Color color = kZoneColors.at(zone);
  std::vector<Area> mats;
  for (const float x : kPlotX) {
    // Each area is 0.5 smaller than the mat that AddPlot lays there, 0.25 on each side, so it
    // stays under the mat even at the rounded corners: a corner of the area is about 0.35 from the
    // centre of a rounding with radius 0.5. The z of plot 0 serves for the whole row.
    mats.push_back({{x, Machine(zone, 0).z - kZoneZ.at(zone)}, kMatSize - kMatCorner});
  }
  Checker(mesh, {}, kFloorSize, kTiles, color.Lighter(0.76F), color.Lighter(0.68F), Coat::Ground,
          mats);
  // For a zone at positive z the strip is centred at (0.34 - depth) / 2, which puts its outer
  // border exactly on the floor's edge at -depth / 2. A zone at negative z gets the mirror image.
  Patch(mesh, EdgeOf(zone), kEdgeSize, color.Lighter(0.3F), Coat::Line);
}

void PaintSite(MeshBuilder& mesh, int zone) {
  // A closed zone shows just 13 percent of its own colour over the concrete.
  const Color bare = Lerp(kConcrete, kZoneColors.at(zone), 0.13F);
  Checker(mesh, {}, kFloorSize, kTiles, bare.Darker(0.03F), bare.Darker(0.07F));
  HazardBand(mesh, EdgeOf(zone), kEdgeSize);
}

void ModelSite(MeshBuilder& mesh, int zone) {
  const Color cover = Lerp(kTarpaulin, kZoneColors.at(zone), 0.5F).Lighter(0.12F);
  for (const float x : kPlotX) {
    mesh.Group({.at = {x, 0, Machine(0, 0).z - kZoneZ.front()}}, [&] {
      mesh.Box({2.7F, 0.2F, 2.7F}, {.at = {0, 0.1F, 0}, .color = kWood.Darker(0.15F)});
      mesh.BevelBox({2.4F, 1.3F, 2.4F}, 0.3F, {.at = {0, 0.75F, 0}, .color = cover});
      // The turn depends on x, 12 at x = 0 and 16 at x = 1, so the upper boxes in a row do not
      // line up.
      mesh.BevelBox(
          {1.5F, 0.9F, 1.5F}, 0.3F,
          {.at = {0.1F, 1.5F, 0.2F}, .turn = {0, 4 * x + 12, 0}, .color = cover.Lighter(0.15F)});
      mesh.Mirrored([&] {
        mesh.Box({0.1F, 1.1F, 2.44F}, {.at = {0.85F, 0.72F, 0}, .color = kSand});
      });
      // The cone stands on the side nearer the middle of the zone: at +1.8 for a negative x and at
      // -1.8 otherwise, which includes 0.
      mesh.Group({.at = {x < 0 ? 1.8F : -1.8F, 0, -1.3F}}, [&] { TrafficCone(mesh); });
    });
  }
}

}  // namespace

meta::BuildZone& AddBuildZone(GameObject& parent, int index, const Economy::Zone& prices) {
  GameObject& area = parent.AddChild(fmt::format("Workshop {}", index));
  std::vector<Ref<meta::FactoryZone>> plots;
  for (int plot = 0; plot < kPlotsPerZone; ++plot) {
    // The block is a child of the area and not of the plot, which starts inactive. The machine's
    // place is therefore blocked from the beginning.
    AddMachineBlock(area, Machine(index, plot));
    // The prices must list a machine for every plot, as at() raises an exception for a missing
    // one.
    plots.emplace_back(AddPlot(area, index, plot, prices.machines.at(plot)));
  }

  const Vec3 middle{0, 0, kZoneZ.at(index)};
  GameObject& floor = AddGroundModel(
      area, fmt::format("workshop floor {}", index),
      [index](MeshBuilder& mesh) { PaintWorkshop(mesh, index); }, middle);
  GameObject& site = area.AddChild("Building site", middle);
  AddGroundModel(site, fmt::format("site floor {}", index),
                 [index](MeshBuilder& mesh) { PaintSite(mesh, index); });
  AddModel(site, fmt::format("site {}", index),
           [index](MeshBuilder& mesh) { ModelSite(mesh, index); });

  GameObject& stand = area.AddChild(fmt::format("Zone {}", index), ZonePad(index));
  // Only the first zone is for sale at the start. Its plots are Unlocked in every zone, but are
  // held back by being inactive.
  const BuildState state = index == 0 ? BuildState::Unlocked : BuildState::Locked;
  auto& zone =
      stand.Add<meta::BuildZone>({.building = AddSalesStand(stand, index, prices.dolls, state),
                                  .factories = std::move(plots),
                                  .closedView = site,
                                  .builtView = floor});
  // The effects are placed from the floor plan, so the listener needs only the index; `plots` has
  // been moved from by now. Each machine gets a puff, but the confetti bursts once, above plot 0.
  zone.onBuilded.Listen(zone, [index] {
    for (int plot = 0; plot < kPlotsPerZone; ++plot) {
      Instantiate(PoofEffect(kMachineSize * 0.6F), Machine(index, plot) + kUp);
    }
    Instantiate(ConfettiEffect(), Machine(index, 0) + kUp * 2.0F);
  });
  return zone;
}

}  // namespace clamber
