// The plot of one machine, bought with Money. Once it is built it makes its machine, and keeps the
// amounts of that machine's uncollected coins in its saved entry.
#pragma once

#include <vector>

#include "factory/buildings/building.h"
#include "factory/production/production_factory.h"

namespace clamber::meta {

class ProductionFactoryContainer;

class FactoryZone final : public Building {
 public:
  struct Config {
    Building::Config building;
    ProductionType productionType = ProductionType::Ploffin;
    Ref<GameObject> buildArea;      ///< Shown until it is built.
    Ref<GameObject> factoryHolder;  ///< Where the machine stands.
  } config;

  /// Set by the build zone that it belongs to.
  int buildZoneID = 0;

  void Construct(Container& container) override;

  /// Missing until it is built.
  [[nodiscard]] Ref<ProductionFactory> productionMachine() const { return _productionMachine; }

  /// Ends the machine's job now, if there is a machine and it has one.
  void CompleteWork();

  void SaveDroppedMoney(std::vector<int> droppedMoney);
  /// The same, and removes the machine's timer in that one write.
  void SaveFinishedJob(std::vector<int> droppedMoney);

 private:
  [[nodiscard]] const Building::Config& buildingConfig() const override { return config.building; }
  [[nodiscard]] CurrencyType currencyType() const override { return CurrencyType::Money; }

  void SwitchState(BuildState newState, bool withSave) override;
  void SaveBuilding() override;
  std::optional<BuildState> LoadBuilding() override;

  Ref<ProductionFactoryContainer> _pmPrefabs;
  Ref<ProductionFactory::Factory> _prodMachineFactory;
  Ref<ProductionFactory> _productionMachine;
  std::vector<int> _droppedMoney;
};

}  // namespace clamber::meta
