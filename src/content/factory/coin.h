// The bundle of notes that a machine drops.
#pragma once

#include "platform/scene/scene.h"

namespace clamber {

/// Has a DroppedMoney at its root, which is its centre.
Template MoneyCoinTemplate();

}  // namespace clamber
