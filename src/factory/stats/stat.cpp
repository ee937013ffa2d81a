/*
 * Raises a stat level by level in fixed steps, and ties its fields to their names in the save.
 */
#include "factory/stats/stat.h"

#include "platform/core/errors.h"
#include "platform/storage/archive.h"

namespace clamber::meta {

void Stat::Upgrade() {
  // Checked before any field changes, so a refused raise leaves the stat whole.
  if (isMaxed()) throw InvalidOperationError("Try to upgrade stat with max level");
  ++level;
  value += increaseByLevel;
  upgradeCost += increaseUpgradeCost;
}

void Stat::Serialize(Archive& archive) {
  archive.Field("Type", type);
  archive.Field("Level", level);
  archive.Field("MaxLevel", maxLevel);
  archive.Field("Value", value);
  archive.Field("IncreaseByLevel", increaseByLevel);
  archive.Field("UpgradeCost", upgradeCost);
  archive.Field("IncreaseUpgradeCost", increaseUpgradeCost);
}

}  // namespace clamber::meta
