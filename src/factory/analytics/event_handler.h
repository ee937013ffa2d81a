// Counts what the player does in the factory and tells the app-metrics service. Most actions are
// reported each time, with their running count; food and money only when they pass a milestone.
#pragma once

#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/injection/container.h"

namespace clamber::meta {

class DroppedMoney;
class FactoryZone;
class FoodDistributor;
class FoodGenerator;
class IExit;
class MetaData;
class MetaEventData;
struct Stat;

class EventHandler final : public Component, public Injectable {
 public:
  static constexpr std::string_view kEnter = "Meta_EntersCount";
  static constexpr std::string_view kExit = "Meta_ExitsCount";
  static constexpr std::string_view kPlayTime = "Meta_Playtime";
  static constexpr std::string_view kEnterFoodGenerator = "Meta_EnterFoodGenerator";
  static constexpr std::string_view kEnterFoodDistributor = "Meta_EnterFoodDistributor";
  static constexpr std::string_view kFoodDelivered = "Meta_FoodDelivered";
  static constexpr std::string_view kMoneyCollected = "Meta_MoneyCollected";
  static constexpr std::string_view kFactoryBuilded = "Meta_FactoryBuilded";
  /// Followed by "_" and the stat's name.
  static constexpr std::string_view kUpgradePurchased = "Meta_UpgradePurchased";

  /// The highest of 0, 10, 25, 50, 75, 100, 250, 500, 750... that `total` has reached.
  static int MilestoneOf(int total);
  /// Rounded down to half a minute during the first minute, and to whole minutes after it.
  static int ReportedPlayTime(double seconds);

  void Construct(Container& container) override;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override { _subscriptions.clear(); }

  void OnExit();
  void OnFactoryBuilded() { Count(kFactoryBuilded); }
  void OnTakeFood(int delivered) { CountTowardsMilestone(kFoodDelivered, delivered); }
  void OnInteractWithDistributor() { Count(kEnterFoodDistributor); }
  void OnInteractWithGenerator() { Count(kEnterFoodGenerator); }
  void OnUpgradePurchased(const Stat& stat);
  void OnSpawnMoney(DroppedMoney& money);
  void OnMoneyCollected() { CountTowardsMilestone(kMoneyCollected, 1); }

  [[nodiscard]] int GetEventCounter(std::string_view name) const;
  [[nodiscard]] int GetLastRecord(std::string_view name) const;
  void Count(std::string_view name);
  void CountTowardsMilestone(std::string_view name, int amount);

  Ref<MetaEventData> _eventData;
  Ref<MetaData> _metaData;
  std::vector<Ref<IExit>> _exits;
  std::vector<Ref<FactoryZone>> _factories;
  Ref<FoodDistributor> _foodDistributor;
  Ref<FoodGenerator> _foodGenerator;

  double _enterTime = 0;
  std::vector<Subscription> _subscriptions;
};

}  // namespace clamber::meta
