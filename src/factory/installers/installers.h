// What the factory scene's container hands out. Each installer is told its objects by the scene and
// binds them; the components then take what they need in their Construct.
#pragma once

#include <vector>

#include "platform/injection/scene_context.h"

namespace clamber {
class CurrencyCoinsData;
class RectTransform;
}  // namespace clamber

namespace clamber::meta {

class BuildButton;
class BuildingsData;
class BuildZone;
class CurrencyDisplay;
class EmployeeDistributor;
class FoodDistributor;
class FoodGenerator;
class MetaData;
class MetaEventData;
class ProductionFactoryContainer;
class TutorialController;
class TutorialData;
class TutorialPointer;
class UpgradePanel;

/// The balances and records, the stations, every zone, and a factory for each kind that is spawned.
class MetaInstaller final : public Installer {
 public:
  struct Config {
    std::vector<Ref<CurrencyCoinsData>> currenciesData;
    Ref<MetaData> metaData;
    Ref<BuildingsData> buildingsData;
    Ref<ProductionFactoryContainer> productionMachineContainer;
    Ref<EmployeeDistributor> employeeDistributor;
    Ref<FoodGenerator> foodGenerator;
    Ref<FoodDistributor> foodDistributor;
    std::vector<Ref<BuildZone>> buildZones;
  } config;

  void InstallBindings(Container& container) override;
};

class UIInstaller final : public Installer {
 public:
  struct Config {
    Ref<BuildButton> buildButton;
    std::vector<Ref<CurrencyDisplay>> currencyDisplays;
    Ref<RectTransform> mainCanvas;  ///< Where pop-ups go.
    Ref<UpgradePanel> upgradePanel;
  } config;

  void InstallBindings(Container& container) override;
};

/// The factory zones on and below its object. MetaInstaller binds those of its build zones already,
/// so this is for zones that belong to none.
class BuildingInstaller final : public Installer {
 public:
  void InstallBindings(Container& container) override;
};

class EventInstaller final : public Installer {
 public:
  struct Config {
    Ref<MetaEventData> metaEventData;
    std::vector<Ref<Component>> exits;  ///< Each must be an IExit.
  } config;

  void InstallBindings(Container& container) override;
};

class TutorialInstaller final : public Installer {
 public:
  struct Config {
    Ref<TutorialController> tutorialController;
    Ref<TutorialPointer> tutorialPointer;
    Ref<TutorialData> tutorialData;
  } config;

  void InstallBindings(Container& container) override;
};

}  // namespace clamber::meta
