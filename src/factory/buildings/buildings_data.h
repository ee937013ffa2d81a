// All that stands and lies on the factory floor: what is built, the coins nobody has collected,
// the running jobs and the food in the distributor. Every change is saved at once.
//
// A factory zone is known by two ids: its build zone's and its own within that.
#pragma once

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/saving/saved_asset.h"
#include "factory/buildings/build_state.h"

namespace clamber::meta {

class Building;
class BuildZone;
class FactoryZone;

struct BuildingData {
  int id = 0;
  BuildState state = BuildState::Locked;
  std::vector<int> droppedMoney;  ///< What each uncollected coin is worth.

  void Serialize(Archive& archive);
};

struct BuildingZoneData : BuildingData {
  std::vector<BuildingData> factoriesData;

  void Serialize(Archive& archive);
};

struct ProductionProgress {
  int buildZoneID = 0;
  int factoryID = 0;
  std::int64_t endTime = 0;  ///< Seconds since 1970, UTC.
  bool isWorking = false;

  void Serialize(Archive& archive);
};

struct BuildingsRecord {
  static constexpr std::string_view kTypeName = "Meta.BuildingsData+Data";
  static constexpr std::string_view kKeyPrefix = "Buildings.";

  std::vector<BuildingZoneData> buildingZones;  ///< By rising id.
  std::vector<ProductionProgress> productionProgress;
  int foodInDistributor = 0;

  void Serialize(Archive& archive);
};

/// The entries that it hands out are good until its next change.
class BuildingsData final : public SavedAsset<BuildingsRecord> {
 public:
  using Data = BuildingsRecord;
  static constexpr int kNoParent = -1;

  struct Config {
    int idData = 0;
    Data initData;
  } config;

  [[nodiscard]] std::vector<BuildingZoneData> GetFullData() const { return _data.buildingZones; }

  /// The entry of a BuildZone, or of a FactoryZone in the build zone `parentID`, or null.
  template <class T>
  [[nodiscard]] const BuildingData* GetData(int id, int parentID = kNoParent) {
    if constexpr (std::is_same_v<T, BuildZone>) {
      return FindZone(id);
    } else if constexpr (std::is_same_v<T, FactoryZone>) {
      if (parentID < 0) throw ArgumentError("Invalid parent ID for FactoryZone");
      return FindFactory(parentID, id);
    } else {
      throw InvalidOperationError("Invalid type specifed when trying to get data");
    }
  }

  /// Saving a build zone also puts its factory zones up for sale, unless they have entries. A
  /// factory zone can be saved only after its build zone.
  void SetData(int id, BuildState state, const Building* building, int parentID = kNoParent,
               std::vector<int> droppedMoney = {});

  /// Null while the machine is idle.
  [[nodiscard]] const ProductionProgress* GetProductionProgress(int buildZoneID, int factoryID);
  /// Stores a job's timer, or removes it when the machine is not working.
  void SetProductionProgress(int buildZoneID, int factoryID, std::int64_t endTime, bool isWorking);
  /// Swaps the timer for the machine's coins in one write, so that a job is paid exactly once
  /// wherever the game is killed.
  void FinishProduction(int buildZoneID, int factoryID, std::vector<int> droppedMoney);

  [[nodiscard]] int GetFoodCount() const { return _data.foodInDistributor; }
  void SetFoodCount(int count);

 private:
  void OnLoad() override;

  BuildingZoneData* FindZone(int id);
  BuildingData* FindFactory(int buildZoneID, int factoryID);
  BuildingData& GetFactory(int buildZoneID, int factoryID);
  ProductionProgress* FindProgress(int buildZoneID, int factoryID);

  void SetZone(int id, BuildState state, const BuildZone& zone);
  void RemoveProgress(int buildZoneID, int factoryID);
  void SortZones();
};

}  // namespace clamber::meta
