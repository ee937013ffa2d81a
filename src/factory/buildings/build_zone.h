// A stretch of the factory floor that is bought with dolls and then offers its factory zones.
// Build zones are numbered in the order in which they unlock.
#pragma once

#include <vector>

#include "factory/buildings/building.h"

namespace clamber::meta {

class FactoryZone;

class BuildZone final : public Building {
 public:
  struct Config {
    Building::Config building;
    std::vector<Ref<FactoryZone>> factories;
    Ref<GameObject> closedView;  ///< Shown until it is built,
    Ref<GameObject> builtView;   ///< and this from then on.
  } config;

  /// Each time it enters Builded, also when it is loaded so.
  Event<BuildZone&> onZoneBuilded;

  [[nodiscard]] const std::vector<Ref<FactoryZone>>& factories() const { return config.factories; }

  /// Before its factory zones, which must not start until it has decided whether they are there.
  [[nodiscard]] int executionOrder() const override { return -1; }

  void Construct(Container& container) override;

 private:
  [[nodiscard]] const Building::Config& buildingConfig() const override { return config.building; }
  [[nodiscard]] CurrencyType currencyType() const override { return CurrencyType::Doll; }

  void OnStart() override;
  void SwitchState(BuildState newState, bool withSave) override;
  void SaveBuilding() override;
  std::optional<BuildState> LoadBuilding() override;

  [[nodiscard]] std::optional<BuildState> SavedStateOf(int zoneID) const;
};

}  // namespace clamber::meta
