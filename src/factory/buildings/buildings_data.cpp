/*
 * Loads, repairs and updates the saved record of the factory floor. Lookups go through the Find
 * methods, which give null for a missing entry, while GetFactory turns that into an exception. The
 * setters change _data first and call SaveData last. Factory entries hang under the entry of their
 * build zone, so the zone has to be stored before them.
 */
#include "factory/buildings/buildings_data.h"

#include <algorithm>

#include <fmt/core.h>

#include "factory/buildings/build_zone.h"
#include "factory/production/factory_zone.h"

namespace clamber::meta {
namespace {

/// Far beyond any job, and small enough for sums with the clock not to overflow.
constexpr std::int64_t kLatestEndTime = std::int64_t{1} << 40;

// The pointer aims into the vector itself, so adding, erasing or sorting entries can leave it
// stale. If an id occurs twice, the first entry wins.
template <class Entry>
Entry* WithId(std::vector<Entry>& entries, int id) {
  const auto found = std::ranges::find(entries, id, &Entry::id);
  return found != entries.end() ? &*found : nullptr;
}

// Both ids are copied into the predicate, which therefore stays valid after this function has
// returned.
auto IsJobOf(int buildZoneID, int factoryID) {
  return [=](const ProductionProgress& job) {
    return job.buildZoneID == buildZoneID && job.factoryID == factoryID;
  };
}

void BringIntoRange(BuildingData& entry) {
  if (entry.state < BuildState::Locked || entry.state > BuildState::Builded) {
    entry.state = BuildState::Unlocked;
  }
  // Only coins with a positive worth stay: {5, 0, -2, 3} becomes {5, 3}.
  std::erase_if(entry.droppedMoney, [](int amount) { return amount <= 0; });
}

void BringIntoRange(BuildingsRecord& record) {
  const auto isNowhere = [](const BuildingData& entry) { return entry.id < 0; };
  std::erase_if(record.buildingZones, isNowhere);
  std::erase_if(record.productionProgress,
                [](const auto& job) { return job.buildZoneID < 0 || job.factoryID < 0; });
  for (BuildingZoneData& zone : record.buildingZones) {
    BringIntoRange(zone);
    std::erase_if(zone.factoriesData, isNowhere);
    for (BuildingData& factory : zone.factoriesData) BringIntoRange(factory);
  }
  for (ProductionProgress& job : record.productionProgress) {
    job.endTime = std::clamp(job.endTime, -kLatestEndTime, kLatestEndTime);
  }
  record.foodInDistributor = std::max(record.foodInDistributor, 0);
}

}  // namespace

void BuildingData::Serialize(Archive& archive) {
  archive.Field("ID", id);
  archive.Field("State", state);
  // Reading asks for the list in any case, but an empty one is not written.
  if (archive.isReading() || !droppedMoney.empty()) archive.Field("DroppedMoney", droppedMoney);
}

void BuildingZoneData::Serialize(Archive& archive) {
  BuildingData::Serialize(archive);
  archive.Field("FactoriesData", factoriesData);
}

void ProductionProgress::Serialize(Archive& archive) {
  archive.Field("BuildZoneID", buildZoneID);
  archive.Field("FactoryID", factoryID);
  archive.Field("EndTime", endTime);
  archive.Field("IsWorking", isWorking);
}

void BuildingsRecord::Serialize(Archive& archive) {
  archive.Field("BuildingZones", buildingZones);
  archive.Field("ProductionProgress", productionProgress);
  archive.Field("FoodInDistributor", foodInDistributor);
}

void BuildingsData::SetData(int id, BuildState state, const Building* building, int parentID,
                            std::vector<int> droppedMoney) {
  // The dynamic type of the building picks the branch. For a build zone, parentID and droppedMoney
  // are ignored. A null pointer matches neither branch and leaves the record as it is.
  if (const auto* zone = dynamic_cast<const BuildZone*>(building)) {
    SetZone(id, state, *zone);
  } else if (dynamic_cast<const FactoryZone*>(building) != nullptr) {
    // With no build zones stored, a factory update is dropped and nothing is saved. If there are
    // zones but not this factory's entry, GetFactory throws before any change is made.
    if (_data.buildingZones.empty()) return;
    BuildingData& entry = GetFactory(parentID, id);
    entry.state = state;
    entry.droppedMoney = std::move(droppedMoney);
  }
  SaveData();
}

const ProductionProgress* BuildingsData::GetProductionProgress(int buildZoneID, int factoryID) {
  return FindProgress(buildZoneID, factoryID);
}

void BuildingsData::SetProductionProgress(int buildZoneID, int factoryID, std::int64_t endTime,
                                          bool isWorking) {
  // A stored job is a running one, hence the fixed true; an idle machine has no entry. A second
  // call for the same machine overwrites its job instead of adding another.
  const ProductionProgress job{buildZoneID, factoryID, endTime, true};
  if (!isWorking) {
    RemoveProgress(buildZoneID, factoryID);
  } else if (ProductionProgress* running = FindProgress(buildZoneID, factoryID)) {
    *running = job;
  } else {
    _data.productionProgress.push_back(job);
  }
  SaveData();
}

void BuildingsData::FinishProduction(int buildZoneID, int factoryID,
                                     std::vector<int> droppedMoney) {
  // This comes first because GetFactory may throw: the timer then stays where it is and nothing is
  // saved.
  GetFactory(buildZoneID, factoryID).droppedMoney = std::move(droppedMoney);
  RemoveProgress(buildZoneID, factoryID);
  SaveData();
}

void BuildingsData::SetFoodCount(int count) {
  _data.foodInDistributor = count;
  SaveData();
}

void BuildingsData::OnLoad() {
  LoadData(config.idData, config.initData);
  SortZones();
  // GetProductionProgress reports a machine as busy if it has an entry, so entries that are not
  // working must not survive the load.
  std::erase_if(_data.productionProgress, [](const auto& job) { return !job.isWorking; });
  Repair([this] { BringIntoRange(_data); });
}

BuildingZoneData* BuildingsData::FindZone(int id) { return WithId(_data.buildingZones, id); }

BuildingData* BuildingsData::FindFactory(int buildZoneID, int factoryID) {
  BuildingZoneData* zone = FindZone(buildZoneID);
  return zone != nullptr ? WithId(zone->factoriesData, factoryID) : nullptr;
}

BuildingData& BuildingsData::GetFactory(int buildZoneID, int factoryID) {
  if (BuildingData* entry = FindFactory(buildZoneID, factoryID)) return *entry;
  const std::string message =
      fmt::format("Factory zone with specified ID doesnt exists {} {}", factoryID, buildZoneID);
  throw NullReferenceError(message.c_str());
}

ProductionProgress* BuildingsData::FindProgress(int buildZoneID, int factoryID) {
  auto& jobs = _data.productionProgress;
  const auto found = std::ranges::find_if(jobs, IsJobOf(buildZoneID, factoryID));
  return found != jobs.end() ? &*found : nullptr;
}

void BuildingsData::SetZone(int id, BuildState state, const BuildZone& zone) {
  if (FindZone(id) == nullptr) {
    _data.buildingZones.push_back({{.id = id}});
    SortZones();
  }
  // Looked up again by id, because adding and sorting may have moved the entries.
  BuildingZoneData& entry = *FindZone(id);
  entry.state = state;
  for (const Ref<FactoryZone>& factory : zone.factories()) {
    // A factory that already has an entry keeps its state and coins, so storing the same zone
    // again does not reset it.
    if (WithId(entry.factoriesData, factory->buildingID()) != nullptr) continue;
    entry.factoriesData.push_back({factory->buildingID(), BuildState::Unlocked});
  }
}

void BuildingsData::RemoveProgress(int buildZoneID, int factoryID) {
  std::erase_if(_data.productionProgress, IsJobOf(buildZoneID, factoryID));
}

void BuildingsData::SortZones() {
  // The sort is stable, so zones that share an id keep their order and WithId goes on finding the
  // same one.
  std::ranges::stable_sort(_data.buildingZones, {}, &BuildingZoneData::id);
}

}  // namespace clamber::meta
