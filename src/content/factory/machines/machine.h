// The templates of the twelve machines. Each stands on y = 0 within 3 by 3 units round its origin
// and faces -z. Its worker stands in front of it to the left, and its coins land in front to the
// right. Whoever places one keeps the player and the navigation mesh out of that square.
#pragma once

#include "factory/production/production_type.h"
#include "platform/scene/scene.h"

namespace clamber {

struct MachineSettings {
  meta::ProductionType type = meta::ProductionType::Ploffin;
  int workingBaseTime = 180;  ///< Seconds.
  int moneyBaseAmount = 100;
  Template coin;
};

Template MachineTemplate(const MachineSettings& settings);

}  // namespace clamber
