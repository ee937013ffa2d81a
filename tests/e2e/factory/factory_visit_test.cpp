/*
 * Plays visits to the factory from start to finish through the driver, and checks what they leave
 * behind in saved state, in the event journal and on the screen. A newcomer first wins levels to
 * get in, while the later visits start from fixture shortcuts and restart the game between steps,
 * so that what must outlast a session is tested. The last test opens the factory at each listed
 * screen size and measures its signs.
 */
#include "e2e/covered_text.h"
#include "e2e/factory/factory_test.h"
#include "factory/food/food_distributor.h"
#include "factory/money/dropped_money.h"
#include "factory/stats/meta_data.h"
#include "platform/ui/widget_query.h"
#include "playtest/bot/bot.h"

namespace clamber::playtest {
namespace {

using FactoryVisitTest = FactoryTest;

// Ends on the menu after each win, and dismisses one extra prompt after the first. A failed ASSERT
// leaves only this helper, so a caller has to wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
void WinLevels(Driver& driver, int count) {
  for (int level = 1; level <= count; ++level) {
    ASSERT_EQ(NameOf(PlayLevel(driver).outcome), "won") << "Level " << level;
    driver.WaitAndTap("next");
    if (level == 1) driver.WaitAndTap("later");
    ReachMenu(driver);
  }
}

// Keeps the journal's order and its duplicates.
std::vector<std::string> FactoryEvents(Driver& driver) {
  std::vector<std::string> names;
  for (const JournalEntry& event : driver.TakeEvents()) {
    if (event.name.starts_with("Meta_")) names.push_back(event.name);
  }
  return names;
}

TEST_F(FactoryVisitTest, ANewcomerFollowsTheTutorialToItsEnd) {
  ASSERT_NO_FATAL_FAILURE(WinLevels(driver, 6));
  ASSERT_EQ(Driver::state().playerLevel, 7);
  EnterFactory(driver);
  const double arrival = Time::now();
  // Read before the tutorial spends anything, as the price check below subtracts from it.
  const int firstMoney = Driver::state().money;

  FollowTutorialUntil(2);
  EXPECT_EQ(Plot(0, 0).currentState(), meta::BuildState::Builded);
  EXPECT_EQ(Driver::state().money, firstMoney - economy().zones[0].machines[0].price);

  FollowTutorialUntil(4);
  ASSERT_TRUE(driver.StepUntil([] { return Plot(0, 0).productionMachine()->isWorking(); }));

  FollowTutorialUntil(6);
  ASSERT_TRUE(driver.StepUntil([] { return Driver::state().money > 0; }));
  EXPECT_LT(Time::now() - arrival, 120);

  FollowTutorialUntil(7);
  driver.WaitAndTap("upgrade-PlayerCapacity");
  EXPECT_EQ(FactoryData::Get().stats->GetData(meta::StatType::PlayerCapacity).level, 2);
  driver.Tap("close");

  FollowTutorialUntil(kTutorialOver);
  WalkTo(driver, plan::kExit);
  ReachMenu(driver);
  // Other events may occur and the order is free; only a missing name fails.
  EXPECT_THAT(
      FactoryEvents(driver),
      testing::IsSupersetOf({"Meta_EntersCount", "Meta_FactoryBuilded", "Meta_EnterFoodGenerator",
                             "Meta_EnterFoodDistributor", "Meta_UpgradePurchased_PlayerCapacity",
                             "Meta_Playtime", "Meta_ExitsCount"}));
}

TEST_F(FactoryVisitTest, AMilestoneIsReportedOnceAndVisitsAreCountedOn) {
  // The running totals are 30, 49 and 50: the first passes 25, the second reaches nothing new, and
  // the third lands exactly on 50. This works only if the total survives each restart.
  for (const int delivered : {30, 19, 1}) {
    Arrive(0);
    // Raises the delivery event directly, so the amounts are exact and no food has to be carried.
    FindFirst<meta::FoodDistributor>()->onTakeFood.Invoke(delivered);
    Restart();
  }
  // The journal is taken once and kept in the closure, so both checks below read the same list.
  const auto valuesOf = [events = driver.TakeEvents()](std::string_view name) {
    std::vector<EventParams> values;
    for (const JournalEntry& event : events) {
      if (event.name == name) values.push_back(event.params);
    }
    return values;
  };
  const auto value = [](double number) { return EventParams{{"value", number}}; };
  // The value is the milestone, not the total: 25, though 30 were delivered. Comparing whole
  // vectors also catches a repeat.
  EXPECT_EQ(valuesOf("Meta_FoodDelivered"), (std::vector{value(25), value(50)}));
  EXPECT_EQ(valuesOf("Meta_EntersCount"), (std::vector{value(1), value(2), value(3)}));
}

TEST_F(FactoryVisitTest, AJobPaysOnceAcrossRestartsAndTheCoinAndFoodComeBack) {
  SkipTutorial();
  Arrive(6);
  Build(driver, plan::ZonePad(0));
  Build(driver, plan::PlotPad(0, 0));
  CarryFood(driver);
  ASSERT_TRUE(driver.StepUntil([] { return Plot(0, 0).productionMachine()->isWorking(); }));
  const int food = FindFirst<meta::FoodDistributor>()->foodCount();
  ASSERT_GT(food, 0);

  // The second visit finds the coin that the first did not pick up, and no other.
  for (int visit = 0; visit < 2; ++visit) {
    Restart();
    // The hour passes outside the factory, so the job ends while the player is away. The second
    // round adds another hour, in which a job paid twice would leave a second coin.
    driver.MoveClock(3600);
    ReachMenu(driver);
    driver.Tap("factory");
    ASSERT_TRUE(driver.StepUntil([] { return FindFirst<meta::FoodDistributor>() != nullptr; }));
    driver.StepSeconds(1);
    EXPECT_EQ(FindFirst<meta::FoodDistributor>()->foodCount(), food);
    EXPECT_EQ(FindAll<meta::DroppedMoney>().size(), 1U);
  }

  driver.WaitFor("exit");
  // Drops the coin's height, leaving a spot on the floor to walk to.
  WalkTo(driver, FindFirst<meta::DroppedMoney>()->gameObject().position() * Vec3(1, 0, 1));
  // Relies on an empty purse beforehand; with money left over the wait would end before the
  // pickup.
  ASSERT_TRUE(driver.StepUntil([] { return Driver::state().money > 0; }));
  EXPECT_EQ(Driver::state().money, economy().zones[0].machines[0].pay);
}

// The terminal and the exit stand by the side walls, which a narrow screen cuts off.
class FactorySignsTest : public GameTest, public testing::WithParamInterface<Vec2Int> {};

TEST_P(FactorySignsTest, TheSignsByTheWallsAreWholeInTheOpeningView) {
  EnterFactory(Launch({.size = GetParam()}));
  game->StepSeconds(0.5F);  // The fade lifts as the camera comes to rest.
  std::vector<std::string> seen;
  for (const WidgetInfo& widget : VisibleWidgets()) {
    if (widget.name != "sign") continue;
    seen.push_back(widget.text);
    // The label is clipped to the screen. Left of it the board holds an icon about as wide as the
    // board is high, and right of it a margin.
    const Rect& rect = widget.rect;
    // For a board 40 pixels high the label must start beyond 36 and end more than 4 short of the
    // right edge.
    EXPECT_GT(rect.min.x, 0.9F * rect.size().y) << widget.text;
    EXPECT_LT(rect.max.x, static_cast<float>(GetParam().x) - 0.1F * rect.size().y) << widget.text;
  }
  // Without this the test would pass with no sign in view, since the loop would check nothing.
  EXPECT_THAT(seen, testing::Contains("Upgrades"));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FactorySignsTest, testing::ValuesIn(kScreenSizes), SizeName);

}  // namespace
}  // namespace clamber::playtest
