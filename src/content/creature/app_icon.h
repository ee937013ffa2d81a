// The game's icon: the default creature on a rounded tile. `app_icon assets/icon.png` writes the
// copy that launchers and store pages use.
#pragma once

#include "platform/render/texture.h"

namespace clamber {

TexturePtr AppIcon(int size = 128);

}  // namespace clamber
