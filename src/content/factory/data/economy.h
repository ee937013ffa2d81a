// The factory's prices, job times, pay and stats, as read from "factory/economy.json".
#pragma once

#include <array>
#include <vector>

#include "content/factory/floor_plan.h"
#include "factory/production/production_type.h"
#include "factory/stats/meta_data.h"
#include "factory/stats/stats_info_container.h"

namespace clamber {

class DataNode;

struct Economy {
  struct Machine {
    meta::ProductionType type = meta::ProductionType::Ploffin;
    int price = 0;    ///< In Money.
    int seconds = 0;  ///< For one job, before upgrades,
    int pay = 0;      ///< and what it earns.
  };

  struct Zone {
    int dolls = 0;
    std::array<Machine, plan::kPlotsPerZone> machines;
  };

  /// Raises AssetError.
  static Economy Read(const DataNode& file);

  /// Every value that the distributor's capacity can take.
  [[nodiscard]] std::vector<int> distributorCapacities() const;

  std::array<Zone, plan::kZoneCount> zones;
  meta::MetaRecord stats;  ///< At level 1.
  std::vector<meta::StatInfo> statsInfo;
};

}  // namespace clamber
