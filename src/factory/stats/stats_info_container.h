// What the upgrade panel says about each stat.
#pragma once

#include <string>
#include <vector>

#include "factory/stats/stat.h"
#include "platform/assets/assets.h"
#include "platform/ui/sprite.h"

namespace clamber::meta {

struct StatInfo {
  std::string title;
  StatType type = StatType::PlayerCapacity;
  Sprite icon;
  /// {0} is the value. {1} is the highest value of a capacity, and otherwise "%".
  std::string currentLevelDescription;
  /// {0} is what the next level adds to a capacity, and otherwise the next value.
  std::string nextLevelDescription;

  [[nodiscard]] std::string DescribeCurrent(const Stat& stat) const;
  [[nodiscard]] std::string DescribeNext(const Stat& stat) const;
};

class StatsInfoContainer final : public DataAsset {
 public:
  struct Config {
    std::vector<StatInfo> statsInfo;
  } config;

  /// Blank for a stat that is not listed.
  [[nodiscard]] StatInfo InfoOf(StatType type) const;
};

}  // namespace clamber::meta
