/*
 * Saves zones, plots and production timers in a BuildingsData record and loads it again after a
 * restart to see what was kept. Load makes one plot with id 4, one zone that lists it, and the
 * record. A test calls it again after Restart, which also points the fixture's plot and zone at
 * the new objects.
 */
#include "factory/buildings/buildings_data.h"

#include "factory/buildings/build_zone.h"
#include "factory/production/factory_zone.h"
#include "support/app_test.h"

namespace clamber::meta {
namespace {

using testing::ElementsAre;
using testing::Field;

constexpr const char* kFile = "data/Meta.BuildingsData+DataBuildings.0.json";

class BuildingsDataTest : public AppTest {
 protected:
  /// The record only asks a building what kind it is and which plots it has, so these never start.
  BuildingsData& Load() {
    GameObject& shelf = CreateObject("Buildings");
    shelf.SetActive(false);
    plot = &shelf.Add<FactoryZone>({.building = {.buildingID = 4}});
    zone = &shelf.Add<BuildZone>({.factories = {plot}});
    return Assets::Add<BuildingsData>("Buildings");
  }

  FactoryZone* plot = nullptr;
  BuildZone* zone = nullptr;
};

TEST_F(BuildingsDataTest, APlotSavesIntoTheEntryOfItsZone) {
  BuildingsData& data = Load();
  data.SetData(4, BuildState::Builded, plot, 2);
  // Zone 2 has no entry yet, so the plot has nowhere to be stored and the call leaves the record
  // empty.
  EXPECT_TRUE(data.GetFullData().empty());

  data.SetData(2, BuildState::Builded, zone);
  data.SetData(0, BuildState::Locked, zone);
  data.SetData(4, BuildState::Builded, plot, 2, {60, 80});
  // Setting the zone again must keep the plot's state and its coins of 60 and 80, which are
  // checked below.
  data.SetData(2, BuildState::Builded, zone);
  EXPECT_THROW(data.SetData(5, BuildState::Builded, plot, 2), NullReferenceError);
  EXPECT_THROW((void)data.GetData<FactoryZone>(4, -1), ArgumentError);

  Restart();
  BuildingsData& loaded = Load();
  // Zone 2 was set before zone 0, so the entries are ordered by id and not by arrival.
  EXPECT_THAT(loaded.GetFullData(),
              ElementsAre(Field(&BuildingData::id, 0), Field(&BuildingData::id, 2)));
  // The plot was never set in zone 0; its entry came with the zone and starts as Unlocked.
  EXPECT_EQ(loaded.GetData<FactoryZone>(4, 0)->state, BuildState::Unlocked);
  EXPECT_EQ(loaded.GetData<FactoryZone>(4, 2)->state, BuildState::Builded);
  EXPECT_THAT(loaded.GetData<FactoryZone>(4, 2)->droppedMoney, ElementsAre(60, 80));
}

TEST_F(BuildingsDataTest, AFinishedJobLeavesItsCoinAndNoTimer) {
  BuildingsData& data = Load();
  data.SetData(0, BuildState::Builded, zone);
  data.SetProductionProgress(0, 4, 100, true);
  data.SetProductionProgress(1, 4, 200, true);
  // This end time replaces the 200, and the false in the next call leaves no timer to load.
  data.SetProductionProgress(1, 4, 150, true);
  data.SetProductionProgress(2, 4, 300, false);
  data.FinishProduction(0, 4, {60});

  Restart();
  BuildingsData& loaded = Load();
  EXPECT_EQ(loaded.GetProductionProgress(0, 4), nullptr);
  EXPECT_THAT(loaded.GetData<FactoryZone>(4, 0)->droppedMoney, ElementsAre(60));
  EXPECT_EQ(loaded.GetProductionProgress(1, 4)->endTime, 150);
  EXPECT_EQ(loaded.GetProductionProgress(2, 4), nullptr);
}

TEST_F(BuildingsDataTest, NonsenseInTheRecordCostsOnlyItself) {
  // Each bad value is handled alone: state 9 becomes Unlocked, the coins 0 and -5 are dropped, the
  // timer that is not working is discarded and the food of -3 becomes 0.
  dataFolder.Write(kFile, R"({"Buildings.0": {
    "BuildingZones": [
      {"ID": 1, "State": 9, "FactoriesData": []},
      {"ID": 0, "State": 2, "FactoriesData": [{"ID": 4, "State": 2, "DroppedMoney": [0, 60, -5]}]}],
    "ProductionProgress": [{"BuildZoneID": 0, "FactoryID": 4, "IsWorking": false}],
    "FoodInDistributor": -3}})");
  BuildingsData& data = Load();
  EXPECT_EQ(data.GetData<FactoryZone>(4, 0)->state, BuildState::Builded);
  EXPECT_THAT(data.GetData<FactoryZone>(4, 0)->droppedMoney, ElementsAre(60));
  EXPECT_EQ(data.GetData<BuildZone>(1)->state, BuildState::Unlocked);
  EXPECT_EQ(data.GetProductionProgress(0, 4), nullptr);
  EXPECT_EQ(data.GetFoodCount(), 0);

  // Zone 1 was saved with no plots although the building lists one, so setting it adds the entry
  // for plot 4.
  data.SetData(1, BuildState::Builded, zone);
  ASSERT_NE(data.GetData<FactoryZone>(4, 1), nullptr) << "A missing plot is put up for sale";
}

}  // namespace
}  // namespace clamber::meta
