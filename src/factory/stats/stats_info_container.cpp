/*
 * Looks up a stat's panel texts and fills in their placeholders with its numbers.
 */
#include "factory/stats/stats_info_container.h"

#include <algorithm>

#include <fmt/core.h>

namespace clamber::meta {
namespace {

bool IsCapacity(const Stat& stat) {
  return stat.type == StatType::PlayerCapacity || stat.type == StatType::DistibutorCapacity;
}

}  // namespace

std::string StatInfo::DescribeCurrent(const Stat& stat) const {
  // The text is data, so a malformed placeholder throws when it is shown and not when the code is
  // built.
  return fmt::format(fmt::runtime(currentLevelDescription), stat.value,
                     IsCapacity(stat) ? std::to_string(stat.maxValue()) : "%");
}

std::string StatInfo::DescribeNext(const Stat& stat) const {
  // With a value of 20 and a step of 5, a capacity shows 5 and a percentage shows 25.
  return fmt::format(fmt::runtime(nextLevelDescription),
                     stat.increaseByLevel + (IsCapacity(stat) ? 0 : stat.value));
}

StatInfo StatsInfoContainer::InfoOf(StatType type) const {
  const auto found = std::ranges::find(config.statsInfo, type, &StatInfo::type);
  return found != config.statsInfo.end() ? *found : StatInfo();
}

}  // namespace clamber::meta
