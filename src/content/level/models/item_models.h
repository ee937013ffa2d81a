// What a hand picks up, each centred on its origin and facing the camera.
#pragma once

#include "platform/render/mesh.h"

namespace clamber {

MeshPtr CoinMesh();
MeshPtr DollMesh();
MeshPtr KeyMesh(Color color);

/// A see-through sunburst of radius 1.
MeshPtr HaloMesh();

/// A little helicopter with its hook at the origin, and its rotor, which turns about y.
MeshPtr CarrierMesh();
MeshPtr RotorMesh();

}  // namespace clamber
