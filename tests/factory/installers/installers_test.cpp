/*
 * Checks that BuildingInstaller binds a plot even when both it and the object above it are
 * inactive, and that EventInstaller throws when a plot is passed as an exit.
 */
#include "factory/installers/installers.h"

#include "factory/production/factory_zone.h"
#include "support/app_test.h"

namespace clamber::meta {
namespace {

using InstallersTest = AppTest;

TEST_F(InstallersTest, HiddenPlotsAreBoundAndAFalseExitIsRefused) {
  GameObject& root = CreateObject("Annex");
  root.SetActive(false);
  GameObject& hidden = root.AddChild("Plot");
  hidden.SetActive(false);
  const Ref<FactoryZone> plot = hidden.Add<FactoryZone>();

  Container container;
  root.Add<BuildingInstaller>().InstallBindings(container);
  // Comparing whole lists also rules out a plot bound twice.
  EXPECT_TRUE(container.GetAll<FactoryZone>() == std::vector{plot});
  EXPECT_THROW(root.Add<EventInstaller>({.exits = {plot}}).InstallBindings(container),
               ArgumentError);
}

}  // namespace
}  // namespace clamber::meta
