// The factory's four stats. They only grow, and each raise is saved at once.
#pragma once

#include "engine/saving/saved_asset.h"
#include "factory/stats/stat.h"
#include "platform/core/event.h"

namespace clamber::meta {

struct MetaRecord {
  static constexpr std::string_view kTypeName = "Meta.MetaData+Data";
  static constexpr std::string_view kKeyPrefix = "MetaData.";

  Stat playerFoodCapacity{StatType::PlayerCapacity};
  Stat foodDistributorCapacity{StatType::DistibutorCapacity};
  Stat income{StatType::Income};
  Stat incomeSpeed{StatType::IncomeSpeed};

  /// Null for a number that is no stat.
  [[nodiscard]] Stat* Find(StatType type);

  void Serialize(Archive& archive);
};

class MetaData final : public SavedAsset<MetaRecord> {
 public:
  using Data = MetaRecord;

  struct Config {
    int idData = 0;
    Data initData;
  } config;

  /// After every raise, with the raised stat.
  Event<const Stat&> onUpdate;

  /// All zeros for a number that is no stat.
  [[nodiscard]] Stat GetData(StatType type) const;

  /// At the last level it raises InvalidOperationError and changes nothing.
  void Upgrade(StatType type);

 private:
  void OnLoad() override;
};

}  // namespace clamber::meta
