// The whole creature: the rig, dressed in a skin.
#pragma once

#include "content/creature/rig.h"
#include "platform/scene/scene.h"

namespace clamber {

struct SkinDesign;

/// `skin` has to outlast the template.
Template CreatureTemplate(const SkinDesign& skin, CreatureMode mode);

}  // namespace clamber
