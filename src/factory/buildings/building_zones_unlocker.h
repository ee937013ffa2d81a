// Chains the build zones: building one puts the next up for sale.
#pragma once

#include <vector>

#include "platform/core/event.h"
#include "platform/injection/container.h"

namespace clamber::meta {

class BuildZone;

class BuildingZonesUnlocker final : public Component, public Injectable {
 public:
  void Construct(Container& container) override;

 private:
  void OnEnable() override;
  void OnDisable() override { _subscriptions.clear(); }

  void OnBuilded(const BuildZone& built);

  std::vector<Ref<BuildZone>> _buildZones;
  std::vector<Subscription> _subscriptions;
};

}  // namespace clamber::meta
