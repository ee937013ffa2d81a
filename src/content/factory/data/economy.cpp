/*
 * Reads and checks the factory's tuning, so that bad numbers and texts fail on loading and not in
 * play. Economy::Read fills the fixed arrays of zones and machines in file order, then reads each
 * stat under the limits that kStatRules sets for it. ReadInfo needs the finished stat, as it tries
 * out the texts on it.
 */
#include "content/factory/data/economy.h"

#include <numeric>
#include <set>

#include <fmt/format.h>

#include "platform/assets/data_node.h"

namespace clamber {
namespace {

using meta::StatType;

constexpr int kMaxAmount = 1'000'000;
constexpr int kMaxLevels = 100;

// minValue limits the first level only; maxValue limits the first level, the step and the last
// level.
struct StatRules {
  int minValue;
  int maxValue;
  Icon icon;
};

/// By StatType. A taller stack or a fuller distributor has no model, and a job must take some time.
constexpr std::array<StatRules, meta::kStatTypes.size()> kStatRules{{
    {1, 24, Icon::Hand},
    {1, 24, Icon::Food},
    {0, 1000, Icon::Trend},
    {0, 90, Icon::Bolt},
}};

// Economy::Read relies on this count: it moves through its arrays without checking for their end.
std::vector<DataNode> Exactly(int count, const DataNode& list) {
  std::vector<DataNode> items = list.Items();
  if (std::ssize(items) != count) list.Fail(fmt::format("expected {} entries", count));
  return items;
}

Economy::Machine ReadMachine(const DataNode& node) {
  return {.type = node["type"].AsEnum<meta::ProductionType>(meta::kProductionTypeNames),
          .price = node["price"].AsInt(1, kMaxAmount),
          .seconds = node["seconds"].AsInt(1, kMaxAmount),
          .pay = node["pay"].AsInt(1, kMaxAmount)};
}

meta::Stat ReadStat(const DataNode& node, StatType type, const StatRules& rules) {
  const meta::Stat stat{.type = type,
                        .level = 1,
                        .maxLevel = node["levels"].AsInt(1, kMaxLevels),
                        .value = node["value"].AsInt(rules.minValue, rules.maxValue),
                        .increaseByLevel = node["valueStep"].AsInt(1, rules.maxValue),
                        .upgradeCost = node["price"].AsInt(1, kMaxAmount),
                        .increaseUpgradeCost = node["priceStep"].AsInt(0, kMaxAmount)};
  // Value, step and number of levels can each be in range and still lead too far together, so the
  // last level has its own check.
  if (stat.maxValue() > rules.maxValue) {
    node.Fail(fmt::format("the last level goes beyond {}", rules.maxValue));
  }
  return stat;
}

meta::StatInfo ReadInfo(const DataNode& node, const meta::Stat& stat, Icon icon) {
  meta::StatInfo info{.title = node["title"].AsString(),
                      .type = stat.type,
                      .icon = Sprite::Of(icon),
                      .currentLevelDescription = node["now"].AsString(),
                      .nextLevelDescription = node["next"].AsString()};
  // Formats both texts once with the real stat, since a wrong placeholder only shows when it is
  // used.
  try {
    if (info.DescribeCurrent(stat).empty() || info.DescribeNext(stat).empty()) {
      node.Fail("a text is empty");
    }
  } catch (const fmt::format_error&) {
    node.Fail(R"("now" may use only {0} and {1}, and "next" only {0})");
  }
  return info;
}

}  // namespace

Economy Economy::Read(const DataNode& file) {
  Economy economy;
  // Spans all the zones, as FactoryData keys its machine templates by type: a second machine of
  // one type would replace the template of the first. Four zones of three plots therefore need
  // twelve different types.
  std::set<meta::ProductionType> used;
  auto* zone = economy.zones.begin();
  for (const DataNode& zoneNode : Exactly(plan::kZoneCount, file["zones"])) {
    zone->dolls = zoneNode["dolls"].AsInt(1, kMaxAmount);
    auto* machine = zone->machines.begin();
    for (const DataNode& node : Exactly(plan::kPlotsPerZone, zoneNode["machines"])) {
      *machine = ReadMachine(node);
      if (!used.insert(machine->type).second) node.Fail("this type of machine is listed twice");
      ++machine;
    }
    ++zone;
  }

  for (const StatType type : meta::kStatTypes) {
    const DataNode node = file["stats"][NameOf(type)];
    const StatRules& rules = kStatRules.at(static_cast<std::size_t>(type));
    const meta::Stat stat = ReadStat(node, type, rules);
    *economy.stats.Find(type) = stat;
    // Entries follow the order of kStatTypes, not that of the file.
    economy.statsInfo.push_back(ReadInfo(node, stat, rules.icon));
  }
  return economy;
}

// Not only the steps of this tuning: a saved stat keeps the steps that it was saved with.
std::vector<int> Economy::distributorCapacities() const {
  const meta::Stat& stat = stats.foodDistributorCapacity;
  // Both ends count, hence the + 1: a value of 4 with a maximum of 7 gives 4, 5, 6 and 7.
  std::vector<int> capacities(stat.maxValue() - stat.value + 1);
  std::iota(capacities.begin(), capacities.end(), stat.value);
  return capacities;
}

}  // namespace clamber
