/*
 * Binds the scene's objects to the container by type, so that components can ask for them in
 * Construct(). Single objects are bound one by one and lists with BindAll(), such as the balances
 * that FindCurrency() fetches with GetAll(). Kinds that are spawned while the scene runs get a
 * factory instead.
 */
#include "factory/installers/installers.h"

#include "factory/analytics/meta_event_data.h"
#include "factory/buildings/build_button.h"
#include "factory/buildings/build_zone.h"
#include "factory/buildings/buildings_data.h"
#include "factory/employees/employee_distributor.h"
#include "factory/food/food_distributor.h"
#include "factory/food/food_generator.h"
#include "factory/money/currency_display.h"
#include "factory/money/dropped_money.h"
#include "factory/production/factory_zone.h"
#include "factory/production/production_factory.h"
#include "factory/production/production_factory_container.h"
#include "factory/stats/meta_data.h"
#include "factory/stats/upgrade_panel.h"
#include "factory/triggers/exit.h"
#include "factory/tutorial/tutorial_controller.h"
#include "factory/tutorial/tutorial_pointer.h"
#include "platform/ui/rect_transform.h"

namespace clamber::meta {

void MetaInstaller::InstallBindings(Container& container) {
  container.Bind<ProductionFactoryContainer>(config.productionMachineContainer);
  container.BindAll(config.currenciesData);
  container.BindAll(config.buildZones);
  // The build zones are bound above, but their factories are separate objects that each zone lists
  // itself, so they need a pass of their own.
  for (const auto& zone : config.buildZones) container.BindAll(zone->factories());

  container.Bind<EmployeeDistributor>(config.employeeDistributor);
  // FoodDistributor takes this, the buildings data and the food generator in its Construct(), so
  // none of the three can be left out.
  container.Bind<MetaData>(config.metaData);
  container.Bind<BuildingsData>(config.buildingsData);
  container.Bind<FoodGenerator>(config.foodGenerator);
  container.Bind<FoodDistributor>(config.foodDistributor);

  container.BindFactory<ProductionFactory>();
  container.BindFactory<Employee>();
  container.BindFactory<DroppedMoney>();
  // This provides the Food::Factory that FoodGenerator asks for and makes all its items with.
  container.BindFactory<Food>();
}

void UIInstaller::InstallBindings(Container& container) {
  container.Bind<BuildButton>(config.buildButton);
  container.Bind<RectTransform>(config.mainCanvas);
  container.Bind<UpgradePanel>(config.upgradePanel);
  container.BindAll(config.currencyDisplays);
  container.BindFactory<Popup>();
}

void BuildingInstaller::InstallBindings(Container& container) {
  // Inactive objects are included, so a zone that is switched off when the scene starts is bound
  // as well.
  container.BindAll(gameObject().FindAllInChildren<FactoryZone>(Inactive::Include));
}

void EventInstaller::InstallBindings(Container& container) {
  for (const auto& component : config.exits) {
    // The scene lists plain components, so the interface has to be found by a cast. A component of
    // the wrong kind stops the installation here.
    auto* exit = dynamic_cast<IExit*>(component.get());
    if (exit == nullptr) throw ArgumentError("An exit of the factory is not an IExit");
    // Bound under the interface, so whoever asks for an exit need not know its class.
    container.Bind<IExit>(exit);
  }
  container.Bind<MetaEventData>(config.metaEventData);
}

void TutorialInstaller::InstallBindings(Container& container) {
  container.Bind<TutorialPointer>(config.tutorialPointer);
  container.Bind<TutorialController>(config.tutorialController);
  container.Bind<TutorialData>(config.tutorialData);
}

}  // namespace clamber::meta
