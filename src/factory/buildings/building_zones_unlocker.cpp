/*
 * Gathers the build zones, listens to them while enabled, and answers a finished zone by unlocking
 * the one whose id is one higher.
 */
#include "factory/buildings/building_zones_unlocker.h"

#include <algorithm>

#include "factory/buildings/build_zone.h"

namespace clamber::meta {

void BuildingZonesUnlocker::Construct(Container& container) {
  for (const Ref<BuildZone>& zone : container.GetAll<BuildZone>()) {
    if (std::ranges::find(_buildZones, zone) == _buildZones.end()) _buildZones.push_back(zone);
  }
}

void BuildingZonesUnlocker::OnEnable() {
  for (const auto& zone : _buildZones) {
    _subscriptions.push_back(
        zone->onZoneBuilded.Subscribe(*this, [this](BuildZone& built) { OnBuilded(built); }));
  }
}

void BuildingZonesUnlocker::OnBuilded(const BuildZone& built) {
  // The chain relies on consecutive ids: after zone 3 it looks for zone 4 alone, and if there is
  // none nothing is unlocked.
  const auto next = std::ranges::find_if(_buildZones, [&built](const Ref<BuildZone>& zone) {
    return zone->buildingID() == built.buildingID() + 1;
  });
  if (next != _buildZones.end()) (*next)->Unlock();
}

}  // namespace clamber::meta
