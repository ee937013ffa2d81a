/*
 * Turns a bought plot into a running machine and keeps the amounts of its uncollected coins in the
 * plot's saved entry. The switch to Builded creates the machine and hands it the amounts that
 * LoadBuilding read, so loading has to come before that switch or the old coins are not dropped.
 * From then on the machine reports back through the two save methods, which replace the whole
 * list.
 */
#include "factory/production/factory_zone.h"

#include "factory/buildings/buildings_data.h"
#include "factory/production/production_factory_container.h"

namespace clamber::meta {

void FactoryZone::Construct(Container& container) {
  Building::Construct(container);
  _pmPrefabs = container.Get<ProductionFactoryContainer>();
  _prodMachineFactory = container.Get<ProductionFactory::Factory>();
}

void FactoryZone::CompleteWork() {
  if (_productionMachine) _productionMachine->CompleteWork();
}

void FactoryZone::SaveDroppedMoney(std::vector<int> droppedMoney) {
  _droppedMoney = std::move(droppedMoney);
  SaveBuilding();
}

void FactoryZone::SaveFinishedJob(std::vector<int> droppedMoney) {
  _droppedMoney = std::move(droppedMoney);
  buildingData().FinishProduction(buildZoneID, buildingID(), _droppedMoney);
}

void FactoryZone::SwitchState(BuildState newState, bool withSave) {
  Building::SwitchState(newState, withSave);
  // A repeated switch to Builded keeps the present machine, so the saved coins are not dropped a
  // second time.
  if (newState != BuildState::Builded || _productionMachine) return;
  config.buildArea->SetActive(false);
  _productionMachine =
      _prodMachineFactory->Create(_pmPrefabs->config.prefabs.at(config.productionType));
  _productionMachine->Init(*this, *config.factoryHolder, _droppedMoney);
}

void FactoryZone::SaveBuilding() {
  buildingData().SetData(buildingID(), currentState(), this, buildZoneID, _droppedMoney);
}

std::optional<BuildState> FactoryZone::LoadBuilding() {
  const BuildingData* entry = buildingData().GetData<FactoryZone>(buildingID(), buildZoneID);
  if (entry == nullptr) return std::nullopt;
  _droppedMoney = entry->droppedMoney;
  return entry->state;
}

}  // namespace clamber::meta
