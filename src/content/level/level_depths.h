// Where things stand along z. The creature moves in the plane z = 0, and the walls' faces are only
// just in front of it, so that a planted limb shows whole on the edge that it holds.
#pragma once

namespace clamber {

inline constexpr float kWallFront = -0.15F;
/// Of pieces that may run into a wall, and are then hidden by it.
inline constexpr float kPieceFront = -0.07F;
inline constexpr float kBackdropZ = 1.2F;
/// Of walls' colliders and of zones, which are centred on the plane of play.
inline constexpr float kColliderDepth = 2;

}  // namespace clamber
