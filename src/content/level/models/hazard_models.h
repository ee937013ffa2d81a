// The hazards. One that is mounted on a wall stands on its origin and points up.
#pragma once

#include "platform/render/mesh.h"

namespace clamber {

/// Of radius 1, and the base for a blade of that size.
MeshPtr SawBladeMesh();
MeshPtr SawBaseMesh();

MeshPtr SpikesMesh(Vec2 size);
/// The slot in the wall, below the origin, into which spikes are drawn.
MeshPtr SpikeHousingMesh(Vec2 size);

MeshPtr CraterMesh();
MeshPtr LavaColumnMesh(Vec2 size);
MeshPtr NozzleMesh();
MeshPtr GasCloudMesh(Vec2 size);
/// See-through: where a jet is about to be.
MeshPtr DangerAreaMesh(Vec2 size);

MeshPtr LaserGunMesh();
/// One unit long.
MeshPtr BeamMesh(float width);

}  // namespace clamber
