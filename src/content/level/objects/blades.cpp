// Saws and spikes. They hurt a little less far than their tips reach, so a graze is forgiven.
#include "content/level/level_depths.h"
#include "content/level/models/hazard_models.h"
#include "content/level/objects/piece_kit.h"
#include "content/level/objects/piece_types.h"
#include "content/level/objects/travel.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"

namespace clamber {
namespace {

using enum Obstacle::ObstacleType;

constexpr float kBladeSpin = -420;
constexpr float kBladeBite = 0.88F;
constexpr float kSpikeBite = 0.75F;
/// Drawn-in spikes clear a limb that is planted over them.
constexpr float kSpikeClearance = 0.2F;

float ReadRadius(LevelObject& source) { return source.Number("radius", 1, 0.4F, 5); }

// The zone and the obstacle go on the mount, and only the model below it is scaled and spun. The
// zone therefore needs the radius itself: a blade of radius 2 hurts within 1.76.
void AddBlade(GameObject& mount, float radius, Obstacle::ObstacleType type) {
  AddRoundZone(mount, radius * kBladeBite);
  AddObstacle(mount, type);
  GameObject& blade = AddModel(mount, SawBladeMesh());
  blade.SetLocalScale({radius, radius, 1});
  AddSpin(blade, kBladeSpin);
}

}  // namespace

// The level is read once, here, and the values are kept in the template. Base, blade and sparks
// all hang from the mount, so with a travel they ride the rail together.
Template ReadSaw(LevelObject& source) {
  return [radius = ReadRadius(source), facing = ReadFacing(source),
          travel = ReadTravel(source)](GameObject& piece) {
    piece.SetRotation(facing);
    GameObject& mount = MountOnRail(piece, travel, kWallFront - 0.04F);
    AddBlade(mount, radius, travel ? MovingSaw : SawWithBase);
    AddModel(mount, SawBaseMesh()).SetLocalScale({radius, radius, 1});
    mount.AddChild("Sparks", {radius, 0.15F, kWallFront})
        .Add<ParticleSystem>({.rate = 14,
                              .direction = {1, 0.7F, 0},
                              .spread = 25,
                              .speed = {1.5F, 3},
                              .lifetime = {0.15F, 0.3F},
                              .size = {0.07F, 0.13F},
                              .colors = {Color::Hex(0xFFE66B), Color::Hex(0xFF9F1C)}});
  };
}

Template ReadCircularSaw(LevelObject& source) {
  return [radius = ReadRadius(source), travel = ReadTravel(source)](GameObject& piece) {
    AddBlade(MountOnRail(piece, travel, 0.2F), radius, travel ? MovingCircular : CircularSaw);
  };
}

Template ReadSpikes(LevelObject& source) {
  const HeadedRectangle area = ReadHeadedRectangle(source);
  // The full height and the clearance: spikes 1 high draw in by 1.2.
  const float sink = area.size.y + kSpikeClearance;
  std::optional<Travel> travel;
  if (source.isMoving()) {
    // Into the surface the spikes stand on, turned by both the object and its area, because the
    // offset is not in the piece's own axes.
    const Vec3 inwards = source.pose().rotation * area.turn * -kUp;
    travel = ReadTravelTiming(source, {.offset = inwards * sink, .period = 0.8F, .pause = 2});
  }
  return [area, sink, travel](GameObject& piece) {
    piece.SetRotation(piece.rotation() * area.turn);
    const Vec2 size = area.size;
    const Vec3 foot = -kUp * (size.y / 2);
    if (travel) AddModel(piece, SpikeHousingMesh({size.x, sink}), foot);

    // Only what is added to `spikes` moves. The housing above stays with the piece, and spikes
    // that do not move are put straight on it.
    GameObject& spikes = travel ? AddTraveller(piece, *travel) : piece;
    AddModel(spikes, SpikesMesh(size), foot);
    // The zone keeps its foot at the spikes' foot and gives way at the tips and sides. For spikes
    // 2 wide and 1 high it is 1.7 by 0.75 with its centre at -0.125, so it reaches from -0.5 to
    // 0.25.
    const Vec2 bite(size.x - std::min(0.3F, size.x / 2), size.y * kSpikeBite);
    AddZone(spikes, bite, {0, (bite.y - size.y) / 2});
    AddObstacle(spikes, MovingSpikes);
  };
}

}  // namespace clamber
