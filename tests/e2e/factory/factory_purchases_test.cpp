/*
 * Plays the purchases of the factory through the driver: zones are paid for in dolls, machines and
 * upgrades in money or by watching a video. The fixture completes the tutorial before a test body
 * runs; the body then enters with a chosen number of dolls, walks to pads and taps buttons.
 * Results are read back from building states, the balance, the stats and the order in which save
 * files are written.
 */
#include <span>

#include "content/data/game_data.h"
#include "content/factory/food/food_stations.h"
#include "e2e/factory/factory_test.h"
#include "factory/player/player_controller.h"
#include "factory/stats/upgrade_element.h"
#include "support/write_watcher.h"

namespace clamber::playtest {
namespace {

using meta::BuildState;
using meta::StatType;
using testing::ElementsAre;
using testing::HasSubstr;

class FactoryPurchasesTest : public FactoryTest {
 protected:
  // The base class's `driver` member has launched the game before this body runs, so the factory's
  // data is there to complete.
  FactoryPurchasesTest() { SkipTutorial(); }

  // Returns a copy, so a stat kept from before a purchase still holds its old level and price
  // afterwards.
  static meta::Stat StatOf(StatType type) { return FactoryData::Get().stats->GetData(type); }
};

TEST_F(FactoryPurchasesTest, ZonesUnlockInAChainThatARestartCannotBreak) {
  // Zone 1 is saved in state 0 although zone 0 is in state 2, and zones 2 and 3 are not listed.
  // The restart has to unlock zone 1 from that, and no zone beyond it.
  dataFolder.Write("data/Meta.BuildingsData+DataBuildings.0.json",
                   R"({"Buildings.0": {"BuildingZones": [{"ID": 0, "State": 2},
                                                         {"ID": 1, "State": 0}]}})");
  Restart();
  Arrive(6);
  EXPECT_EQ(Zone(1).currentState(), BuildState::Unlocked);
  EXPECT_EQ(Zone(2).currentState(), BuildState::Locked);
  EXPECT_FALSE(Plot(1, 0).isLive());

  Build(driver, plan::ZonePad(1));
  driver.Step(2);
  EXPECT_EQ(Driver::state().dolls, 6 - economy().zones[1].dolls);
  EXPECT_EQ(Zone(2).currentState(), BuildState::Unlocked);
  EXPECT_EQ(Zone(3).currentState(), BuildState::Locked);
  EXPECT_EQ(Plot(1, 0).currentState(), BuildState::Unlocked);
}

TEST_F(FactoryPurchasesTest, WhatIsBoughtIsSavedBeforeItsPriceIsTaken) {
  Arrive(6);
  Driver::Console("GetMoney", "500");
  const WriteWatcher writes(dataFolder.path() + "/data");

  Build(driver, plan::ZonePad(0));
  // The way there passes the generator, which the analytics count.
  auto built = writes.Take();
  std::erase_if(built, [](const std::string& file) {
    return file.find("MetaEventData") != std::string::npos;
  });
  // The order matters: if the game stops between the two writes, the player keeps the building
  // unpaid for, rather than losing the price for nothing.
  EXPECT_THAT(built, ElementsAre(HasSubstr("Buildings"), HasSubstr("Coins")));

  OpenUpgrades(driver);
  driver.WaitAndTap("upgrade-Income");
  const auto files = writes.Take();
  // Asserted, since taking the last two of a shorter span is undefined. Only the last two count,
  // as the walk to the terminal may write files of its own.
  ASSERT_GE(files.size(), 2);
  EXPECT_THAT(std::span(files).last(2), ElementsAre(HasSubstr("MetaData."), HasSubstr("Coins")));
}

TEST_F(FactoryPurchasesTest, OnlyTheLastBuildingEnteredIsBuilt) {
  Arrive(6);
  Driver::Console("GetMoney", "500");
  Build(driver, plan::ZonePad(0));
  driver.WaitFor("build");

  auto& player = *FindFirst<meta::PlayerController>();
  // Called directly to fix the order where pads meet: the new plot is entered before the old one
  // is left. That late leaving must not take the build button from plot 1.
  Plot(0, 1).Interact(player);
  Plot(0, 0).StopInteract(player);
  const int money = Driver::state().money;
  driver.Tap("build");
  EXPECT_EQ(Driver::state().money, money - economy().zones[0].machines[1].price);
  EXPECT_EQ(Plot(0, 0).currentState(), BuildState::Unlocked);
  EXPECT_EQ(Plot(0, 1).currentState(), BuildState::Builded);
  EXPECT_FALSE(Driver::Sees("build"));
}

TEST_F(FactoryPurchasesTest, AMachineThatIsTooDearIsBuiltForAVideoOnceThereIsOne) {
  driver.SetAds(AdBehaviour::NoFill);
  Arrive(6);
  // Taken before the zone is built, yet still expected at the end: the zone costs dolls and the
  // video stands in for the machine's price.
  const int money = Driver::state().money;
  Build(driver, plan::ZonePad(0));
  WalkTo(driver, plan::PlotPad(0, 2));
  EXPECT_FALSE(Driver::Sees("build"));
  EXPECT_TRUE(Driver::Sees("build-video"));
  EXPECT_FALSE(Driver::CanTap("build-video"));

  driver.SetAds(AdBehaviour::Fill);
  driver.WaitAndTap("build-video");
  WatchVideo(driver);
  EXPECT_EQ(Plot(0, 2).currentState(), BuildState::Builded);
  EXPECT_EQ(Driver::state().money, money);
}

TEST_F(FactoryPurchasesTest, TheTerminalOpensOnlyForThoseWhoStay) {
  Arrive(0);
  const Vec3 pad = plan::kTerminal + kStationPad;
  WalkTo(driver, pad);
  WalkTo(driver, pad + Vec3(2, 0, -3));
  // Time for a panel set off by the brief crossing to show itself.
  driver.StepSeconds(2);
  EXPECT_FALSE(Driver::Sees("close"));

  OpenUpgrades(driver);
  ExpectAModalOverAll();
  EXPECT_FALSE(Driver::CanTap("exit"));
  // The panel lets touches through to the joystick alone, to walk away from it.
  WalkTo(driver, pad + Vec3(2, 0, -3));
  EXPECT_FALSE(Driver::Sees("close"));
  EXPECT_TRUE(Driver::CanTap("exit"));
}

TEST_F(FactoryPurchasesTest, AnUpgradeIsPaidForOrEarnedAndEndsAtItsLastLevel) {
  Arrive(0);
  OpenUpgrades(driver);
  const meta::Stat first = StatOf(StatType::PlayerCapacity);
  EXPECT_FALSE(Driver::CanTap("upgrade-PlayerCapacity"));
  // Goes past the disabled button, so the refusal has to come from the purchase itself.
  FindFirst<meta::UpgradeElement>()->BuyUpgrade();
  EXPECT_EQ(StatOf(StatType::PlayerCapacity), first);

  // The video raises the price beyond a balance that covered it before.
  GameData::money().AddCoins(first.upgradeCost - Driver::state().money);
  driver.WaitFor("upgrade-PlayerCapacity");
  driver.WaitAndTap("upgrade-video-PlayerCapacity");
  WatchVideo(driver);
  driver.StepSeconds(0.3F);
  EXPECT_EQ(StatOf(StatType::PlayerCapacity).level, 2);
  EXPECT_EQ(Driver::state().money, first.upgradeCost);
  EXPECT_FALSE(Driver::CanTap("upgrade-PlayerCapacity"));

  while (!StatOf(StatType::PlayerCapacity).isMaxed()) {
    // Adds exactly the next price, read afresh as it changes with the level, so each purchase
    // brings the balance back to where it was: with 100 in hand and a price of 150, 250 falls to
    // 100 again.
    GameData::money().AddCoins(StatOf(StatType::PlayerCapacity).upgradeCost);
    driver.WaitAndTap("upgrade-PlayerCapacity");
  }
  EXPECT_EQ(Driver::state().money, first.upgradeCost);
  EXPECT_TRUE(Driver::Sees("max"));
  EXPECT_FALSE(Driver::Sees("upgrade-video-PlayerCapacity"));
}

}  // namespace
}  // namespace clamber::playtest
