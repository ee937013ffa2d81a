// The materials that all levels share for the length of a run.
#pragma once

#include "platform/render/material.h"

namespace clamber {

/// The level core tints these two from its palette.
MaterialPtr WallsMaterial();
MaterialPtr BackMaterial();

MaterialPtr IceMaterial();
/// Unlit and see-through, for glows, beams and markings.
MaterialPtr GlowMaterial();

}  // namespace clamber
