/*
 * Turns factory events into app metrics backed by saved counters. Construct fetches the event
 * sources, OnEnable subscribes to them, and the handlers lead either to Count, which sends each
 * new total, or to CountTowardsMilestone, which sends only a newly reached milestone. Play time
 * has no counter: it is measured from OnStart to the exit.
 */
#include "factory/analytics/event_handler.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/utilities/saturating_add.h"
#include "factory/analytics/meta_event_data.h"
#include "factory/food/food_distributor.h"
#include "factory/food/food_generator.h"
#include "factory/money/dropped_money.h"
#include "factory/production/factory_zone.h"
#include "factory/production/production_factory.h"
#include "factory/stats/meta_data.h"
#include "factory/triggers/exit.h"
#include "platform/core/time.h"
#include "platform/services/app_metrics.h"

namespace clamber::meta {
namespace {

constexpr int kFirstMilestone = 10;
constexpr int kSmallStride = 25;
constexpr int kLastSmallMilestone = 100;
constexpr int kLargeStride = 250;
constexpr int kMinute = 60;

// Integer division drops the remainder: 130 with a stride of 60 gives 120.
int RoundedDown(int value, int stride) { return value / stride * stride; }

void SendEvent(std::string_view name, int value) {
  SendAppMetric(name, {{"value", static_cast<double>(value)}});
}

}  // namespace

int EventHandler::MilestoneOf(int total) {
  if (total >= kLargeStride) return RoundedDown(total, kLargeStride);
  // The cap holds the result at 100 until the large stride takes over: 60 gives 50, while 240
  // rounds down to 225 and is then cut to 100.
  if (total >= kSmallStride) return std::min(RoundedDown(total, kSmallStride), kLastSmallMilestone);
  return total >= kFirstMilestone ? kFirstMilestone : 0;
}

int EventHandler::ReportedPlayTime(double seconds) {
  // 45 seconds are reported as 30, and 130 seconds as 120. Anything under 30 is reported as 0.
  return RoundedDown(static_cast<int>(seconds), seconds < kMinute ? kMinute / 2 : kMinute);
}

void EventHandler::Construct(Container& container) {
  _eventData = container.Get<MetaEventData>();
  _metaData = container.Get<MetaData>();
  _exits = container.GetAll<IExit>();
  _factories = container.GetAll<FactoryZone>();
  _foodDistributor = container.Get<FoodDistributor>();
  _foodGenerator = container.Get<FoodGenerator>();
}

void EventHandler::OnEnable() {
  // What is subscribed through this helper lands in the one list that OnDisable clears.
  const auto on = [this](auto& event, auto handler) {
    _subscriptions.push_back(event.Subscribe(*this, handler));
  };
  for (const auto& exit : _exits) on(exit->onExit, [this] { OnExit(); });
  for (const auto& zone : _factories) on(zone->onBuilded, [this] { OnFactoryBuilded(); });
  on(_foodDistributor->onTakeFood, [this](int delivered) { OnTakeFood(delivered); });
  on(_foodDistributor->onInteract, [this] { OnInteractWithDistributor(); });
  on(_foodGenerator->onInteract, [this] { OnInteractWithGenerator(); });
  on(ProductionFactory::onSpawnMoney(), [this](DroppedMoney& money) { OnSpawnMoney(money); });
  on(_metaData->onUpdate, [this](const Stat& stat) { OnUpgradePurchased(stat); });
}

void EventHandler::OnStart() {
  _enterTime = Time::now();
  Count(kEnter);
}

void EventHandler::OnExit() {
  SendEvent(kPlayTime, ReportedPlayTime(Time::now() - _enterTime));
  Count(kExit);
}

void EventHandler::OnUpgradePurchased(const Stat& stat) {
  // Each stat type gets a counter of its own. The formatted string lives until Count returns, so
  // the view passed to it stays valid.
  Count(fmt::format("{}_{}", kUpgradePurchased, NameOf(stat.type)));
}

// The coin owns the subscription, and takes it along when it is collected or lost.
void EventHandler::OnSpawnMoney(DroppedMoney& money) {
  // This listener is not in _subscriptions, so OnDisable does not drop it. Whether to count is
  // decided by isLive() at the moment of collection.
  money.onCollected.Listen(*this, [this](DroppedMoney&) {
    if (isLive()) OnMoneyCollected();
  });
}

int EventHandler::GetEventCounter(std::string_view name) const {
  return _eventData->GetData(name).value;
}

int EventHandler::GetLastRecord(std::string_view name) const {
  return _eventData->GetData(name).lastRecord;
}

void EventHandler::Count(std::string_view name) {
  // At the largest int the count stays put instead of turning negative, and is still sent.
  const int count = SaturatingAdd(GetEventCounter(name), 1);
  // These counters have no milestones. The 0 cannot lower a stored record, as UpdateData keeps the
  // larger one.
  _eventData->UpdateData(name, count, 0);
  SendEvent(name, count);
}

void EventHandler::CountTowardsMilestone(std::string_view name, int amount) {
  // Must be read before UpdateData raises the stored record, or the comparison at the end would
  // never hold.
  const int lastRecord = GetLastRecord(name);
  const int total = SaturatingAdd(GetEventCounter(name), amount);
  const int milestone = MilestoneOf(total);
  _eventData->UpdateData(name, total, milestone);
  // Going from 20 to 60 with a record of 10 sends 50 and skips 25. A further step to 70 sends
  // nothing.
  if (milestone > lastRecord) SendEvent(name, milestone);
}

}  // namespace clamber::meta
