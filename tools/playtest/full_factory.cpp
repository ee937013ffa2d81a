/*
 * Raises both capacities in the stats, enters the factory, then buys each zone's pad followed by
 * that zone's plots; supplying it afterwards repeats whole food trips until a deadline has passed.
 */
#include "playtest/full_factory.h"

#include "content/factory/data/factory_data.h"
#include "content/factory/floor_plan.h"
#include "factory/stats/meta_data.h"
#include "platform/core/time.h"
#include "playtest/factory_journeys.h"

namespace clamber::playtest {

void BuildFullFactory(Driver& driver) {
  meta::MetaData& stats = *FactoryData::Get().stats;
  for (const auto type : {meta::StatType::PlayerCapacity, meta::StatType::DistibutorCapacity}) {
    while (!stats.GetData(type).isMaxed()) stats.Upgrade(type);
  }
  EnterFactory(driver);
  Driver::Console("GetDolls", "100");
  Driver::Console("GetMoney", "100000");
  for (int zone = 0; zone < plan::kZoneCount; ++zone) {
    Build(driver, plan::ZonePad(zone));
    for (int plot = 0; plot < plan::kPlotsPerZone; ++plot) Build(driver, plan::PlotPad(zone, plot));
  }
}

void KeepSupplied(Driver& driver, float seconds) {
  // The deadline is checked only between trips, so a trip under way is finished even when it
  // overruns, and zero seconds carry nothing.
  for (const double end = Time::now() + seconds; Time::now() < end;) CarryFood(driver);
}

}  // namespace clamber::playtest
