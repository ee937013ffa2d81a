/*
 * Ties the type name of a map object to the shape it must have and the reader that builds it. The
 * table is a constant with static storage, so the span and the pointers handed out stay valid for
 * the whole run.
 */
#include "content/level/objects/piece_types.h"

namespace clamber {
namespace {

using enum TiledShape;

// A `moving-` row can share the reader of its still twin, as the lasers do: ReadTravel tells them
// apart by isMoving().
constexpr PieceType kPieceTypes[] = {
    {"coin", Point, ReadCoin},
    {"moving-coin", Point, ReadCoin},
    {"finish", Point, ReadFinish},
    {"moving-finish", Point, ReadFinish},
    {"key", Point, ReadKey},
    {"moving-key", Point, ReadKey},
    {"lock", Point, ReadLock},
    {"switch", Point, ReadSwitch},
    {"door", Rectangle, ReadDoor},

    {"saw", Point, ReadSaw},
    {"moving-saw", Point, ReadSaw},
    {"circular-saw", Point, ReadCircularSaw},
    {"moving-circular-saw", Point, ReadCircularSaw},
    {"spikes", Rectangle, ReadSpikes},
    {"moving-spikes", Rectangle, ReadSpikes},
    {"geyser", Point, ReadGeyser},
    {"gas", Point, ReadGas},
    {"laser", Point, ReadLaser},
    {"moving-laser", Point, ReadLaser},
    {"lava", Rectangle, ReadLava},

    {"water", Rectangle, ReadWater},
    {"moving-wall", Rectangle, ReadMovingWall},
    {"conveyor", Rectangle, ReadConveyor},
    {"platform", Rectangle, ReadPlatform},
    {"box", Rectangle, ReadBox},
    {"crumbling-wall", Rectangle, ReadCrumblingWall},
    {"push-zone", Rectangle, ReadPushZone},
    {"pit", Rectangle, ReadPit},
    {"hint", Rectangle, ReadHint},
};

}  // namespace

std::span<const PieceType> PieceTypes() { return kPieceTypes; }

// Compares whole names from the top, so a repeated name would find its first row.
const PieceType* FindPieceType(std::string_view name) {
  for (const PieceType& type : kPieceTypes) {
    if (type.name == name) return &type;
  }
  return nullptr;
}

}  // namespace clamber
