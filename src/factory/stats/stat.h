// One of the four things about the factory that money improves.
#pragma once

#include <array>
#include <string_view>

namespace clamber {
class Archive;
}

namespace clamber::meta {

/// The numbers are saved, and the names are part of analytics events.
enum class StatType { PlayerCapacity = 0, DistibutorCapacity = 1, Income = 2, IncomeSpeed = 3 };

inline constexpr std::array kStatTypes{StatType::PlayerCapacity, StatType::DistibutorCapacity,
                                       StatType::Income, StatType::IncomeSpeed};

inline constexpr std::array<std::string_view, kStatTypes.size()> kStatTypeNames{
    "PlayerCapacity", "DistibutorCapacity", "Income", "IncomeSpeed"};

constexpr std::string_view NameOf(StatType type) {
  return kStatTypeNames.at(static_cast<std::size_t>(type));
}

struct Stat {
  StatType type = StatType::PlayerCapacity;
  int level = 0;
  int maxLevel = 0;
  int value = 0;  ///< Food items for the two capacities, a percentage for the other two.
  int increaseByLevel = 0;
  int upgradeCost = 0;  ///< Of the next level, in Money.
  int increaseUpgradeCost = 0;

  /// The value at the last level.
  [[nodiscard]] int maxValue() const { return value + increaseByLevel * (maxLevel - level); }
  [[nodiscard]] bool isMaxed() const { return level >= maxLevel; }

  /// At the last level it raises InvalidOperationError.
  void Upgrade();

  void Serialize(Archive& archive);
  bool operator==(const Stat&) const = default;
};

}  // namespace clamber::meta
