// The cycle of a timed hazard: quiet, warning, going off.
#pragma once

#include "gameplay/hazards/area_damage.h"

namespace clamber {

class LevelObject;

/// From `pause`, `warning`, `active` and `phase`. The references are left for the caller to fill.
AreaDamage::Config ReadTiming(LevelObject& source);

}  // namespace clamber
