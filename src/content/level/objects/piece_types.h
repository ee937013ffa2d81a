// The types of map object that become pieces of a level. A reader takes the object's properties,
// refusing bad ones, and answers the template that dresses the piece's scene object; that object
// is at the point, or at the centre of the rectangle, and turned with it.
//
// A new type is a reader, a row in piece_types.cpp and a row in docs/levels.md.
#pragma once

#include <span>
#include <string_view>

#include "content/level/level_object.h"
#include "platform/scene/scene.h"

namespace clamber {

using PieceReader = Template(LevelObject& source);

struct PieceType {
  std::string_view name;
  TiledShape shape;
  PieceReader* read;
};

std::span<const PieceType> PieceTypes();

/// Null for an unknown name.
const PieceType* FindPieceType(std::string_view name);

PieceReader ReadCoin, ReadFinish, ReadKey;               // collectables.cpp
PieceReader ReadDoor, ReadLock, ReadSwitch;              // doors.cpp
PieceReader ReadSaw, ReadCircularSaw, ReadSpikes;        // blades.cpp
PieceReader ReadGeyser, ReadGas;                         // jets.cpp
PieceReader ReadLaser;                                   // laser.cpp
PieceReader ReadWater, ReadLava;                         // liquids.cpp
PieceReader ReadMovingWall, ReadConveyor, ReadPlatform;  // platforms.cpp
PieceReader ReadBox, ReadCrumblingWall;                  // breakables.cpp
PieceReader ReadPushZone, ReadPit, ReadHint;             // zones.cpp

}  // namespace clamber
