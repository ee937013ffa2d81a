// The machinery of a level that does not hurt, and the looks of its zones.
#pragma once

#include "platform/render/mesh.h"

namespace clamber {

/// A see-through track that runs up from the origin.
MeshPtr RailMesh(float length);

/// Its arrows point both ways along `travel`.
MeshPtr MovingWallMesh(Vec2 size, Vec2 travel);

/// A belt that runs up, and one of the marks that ride on a belt of that width.
MeshPtr ConveyorMesh(Vec2 size);
MeshPtr ChevronMesh(float beltWidth);

MeshPtr PlatformMesh(Vec2 size);
/// The bracket on the backdrop that a platform turns on.
MeshPtr PivotMesh();

MeshPtr FanHousingMesh(float width);
MeshPtr FanMesh();
/// See-through, and blowing up from the origin.
MeshPtr DraughtMesh(Vec2 size);

/// Darkness that thickens downwards, under a lit rim.
MeshPtr PitMesh(Vec2 size);
/// Red and white tape across the top of a pit, from the origin both ways.
MeshPtr PitTapeMesh(float width);
/// Its top corner is 0.7 above the origin.
MeshPtr WarningSignMesh();

/// A tint over the creature while it is in an area. It fades out at the edges, which being so far
/// forward would not line up with the walls.
MeshPtr VeilMesh(Vec2 size, Color color);

}  // namespace clamber
