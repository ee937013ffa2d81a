// Doors and what opens them, in the colour that they share.
#pragma once

#include "platform/render/mesh.h"

namespace clamber {

/// It bears a keyhole if it is `locked`, and else a lever.
MeshPtr DoorMesh(Vec2 size, Color color, bool locked);

MeshPtr PadlockMesh(Color color);
/// In the padlock's space.
MeshPtr ShackleMesh();

/// A switch stands on its origin. Its lever stands on the hinge.
inline constexpr Vec3 kSwitchHinge{0, 0.3F, -0.1F};
MeshPtr SwitchBaseMesh(Color color);
MeshPtr SwitchLampMesh();
MeshPtr LeverMesh(Color color);

}  // namespace clamber
