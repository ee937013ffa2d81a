// The one texture that holds every particle shape, side by side, so that all particles are one
// draw.
#pragma once

#include "platform/render/particle_system.h"
#include "platform/render/texture.h"

namespace clamber {

TexturePtr MakeSpriteAtlas();

/// Where a point of a sprite, in [-1, 1] with y up, lies in the atlas.
Vec2 SpriteUv(ParticleSprite sprite, Vec2 point);

}  // namespace clamber
