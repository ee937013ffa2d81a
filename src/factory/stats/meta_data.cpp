#include "factory/stats/meta_data.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/log.h"
#include "platform/storage/save_writer.h"

namespace clamber::meta {
namespace {

/// Whether every level still to come of `saved` stays within what the game has content for.
bool IsPlayable(const Stat& saved, const Stat& first) {
  if (saved.type != first.type || saved.level < 0 || saved.level > saved.maxLevel) return false;
  if (saved.increaseByLevel < 0 || saved.upgradeCost <= 0 || saved.increaseUpgradeCost < 0) {
    return false;
  }
  const std::int64_t levelsLeft = saved.maxLevel - saved.level;
  return saved.value >= first.value &&
         saved.value + saved.increaseByLevel * levelsLeft <= first.maxValue() &&
         saved.upgradeCost + saved.increaseUpgradeCost * levelsLeft <=
             std::numeric_limits<int>::max();
}

Stat RaisedTo(Stat stat, int level) {
  while (stat.level < std::min(level, stat.maxLevel)) stat.Upgrade();
  return stat;
}

}  // namespace

Stat* MetaRecord::Find(StatType type) {
  switch (type) {
    case StatType::PlayerCapacity:
      return &playerFoodCapacity;
    case StatType::DistibutorCapacity:
      return &foodDistributorCapacity;
    case StatType::Income:
      return &income;
    case StatType::IncomeSpeed:
      return &incomeSpeed;
  }
  return nullptr;
}

void MetaRecord::Serialize(Archive& archive) {
  archive.Field("PlayerFoodCapacity", playerFoodCapacity);
  archive.Field("FoodDistributorCapacity", foodDistributorCapacity);
  archive.Field("Income", income);
  archive.Field("IncomeSpeed", incomeSpeed);
}

Stat MetaData::GetData(StatType type) const {
  Data copy = _data;
  const Stat* stat = copy.Find(type);
  return stat != nullptr ? *stat : Stat();
}

void MetaData::Upgrade(StatType type) {
  // Every working machine may save its earlier end, which lands before the upgrade.
  const SaveWriter::InOrder inOrder;
  const SaveBatch batch;
  if (Stat* stat = _data.Find(type)) {
    stat->Upgrade();
    onUpdate.Invoke(Stat(*stat));
  }
  SaveData();
}

// A stat that was saved under other tuning, or tampered with, keeps only its level.
void MetaData::OnLoad() {
  LoadData(config.idData, config.initData);
  for (const StatType type : kStatTypes) {
    Stat& saved = *_data.Find(type);
    const Stat& first = *config.initData.Find(type);
    if (saved == first || IsPlayable(saved, first)) continue;
    Log::Warning("The saved stat {} is out of range and was rebuilt", NameOf(type));
    saved = RaisedTo(first, saved.level);
  }
}

}  // namespace clamber::meta
