#include "factory/buildings/build_zone.h"

#include "factory/buildings/buildings_data.h"
#include "factory/production/factory_zone.h"

namespace clamber::meta {

void BuildZone::Construct(Container& container) {
  Building::Construct(container);
  for (const auto& factory : config.factories) factory->buildZoneID = buildingID();
}

// Building a zone and unlocking the next are two writes, and the game may have ended between them.
void BuildZone::OnStart() {
  Building::OnStart();
  if (SavedStateOf(buildingID() - 1) == BuildState::Builded) Unlock();
}

void BuildZone::SwitchState(BuildState newState, bool /*withSave*/) {
  // Always saved: its entry is what its factory zones save into.
  Building::SwitchState(newState, true);
  const bool built = newState == BuildState::Builded;
  for (const auto& factory : config.factories) factory->gameObject().SetActive(built);
  if (config.closedView) config.closedView->SetActive(!built);
  if (config.builtView) config.builtView->SetActive(built);
  if (built) onZoneBuilded.Invoke(*this);
}

void BuildZone::SaveBuilding() { buildingData().SetData(buildingID(), currentState(), this); }

std::optional<BuildState> BuildZone::LoadBuilding() { return SavedStateOf(buildingID()); }

std::optional<BuildState> BuildZone::SavedStateOf(int zoneID) const {
  const BuildingData* entry = buildingData().GetData<BuildZone>(zoneID);
  return entry != nullptr ? std::optional(entry->state) : std::nullopt;
}

}  // namespace clamber::meta
