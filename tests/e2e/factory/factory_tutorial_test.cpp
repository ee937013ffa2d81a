#include "e2e/factory/factory_test.h"
#include "factory/tutorial/tutorial_data.h"

namespace clamber::playtest {
namespace {

using meta::BuildState;

class FactoryTutorialTest : public FactoryTest {
 protected:
  static void ExpectFirstMachineBuiltAndTheOthersForSale() {
    EXPECT_EQ(Plot(0, 0).currentState(), BuildState::Builded);
    EXPECT_EQ(Plot(0, 1).currentState(), BuildState::Unlocked);
    EXPECT_EQ(Plot(0, 2).currentState(), BuildState::Unlocked);
  }
};

TEST_F(FactoryTutorialTest, ItGoesOnAfterLeavingInEveryStage) {
  Arrive(6);
  for (int stage = 0; tutorialStage() != kTutorialOver; ++stage) {
    ASSERT_EQ(tutorialStage(), stage);
    driver.StepSeconds(1.2F);
    LeaveFactory(driver);
    EnterFactory(driver);
    ASSERT_NO_FATAL_FAILURE(FollowTutorialUntil(stage + 1));
  }
  ExpectFirstMachineBuiltAndTheOthersForSale();
}

TEST_F(FactoryTutorialTest, ItWaitsForDollsAndPassesOverATerminalThatWasOpenedEarly) {
  Arrive(0);
  WalkTo(driver, plan::ZonePad(0));
  EXPECT_TRUE(Driver::Sees("build"));
  EXPECT_FALSE(Driver::CanTap("build"));
  EXPECT_FALSE(Driver::Sees("build-video"));
  OpenUpgrades(driver);
  EXPECT_EQ(tutorialStage(), 0);
  LeaveFactory(driver);

  Arrive(2);
  FollowTutorialUntil(1);
  OpenUpgrades(driver);
  driver.Tap("close");
  ASSERT_NO_FATAL_FAILURE(FollowTutorialUntil(6));
  ExpectFirstMachineBuiltAndTheOthersForSale();
  EXPECT_TRUE(driver.StepUntil([] { return tutorialStage() == kTutorialOver; }));
}

TEST_F(FactoryTutorialTest, StartingItOverTakesAwayNothingThatWasPaidFor) {
  SkipTutorial();
  Arrive(6);
  Driver::Console("GetMoney", "500");
  Build(driver, plan::ZonePad(0));
  Build(driver, plan::PlotPad(0, 0));
  Build(driver, plan::PlotPad(0, 1));
  LeaveFactory(driver);

  FactoryData::Get().tutorial->ResetData(0);
  EnterFactory(driver);
  driver.StepSeconds(0.5F);
  EXPECT_EQ(tutorialStage(), 2);
  EXPECT_EQ(Plot(0, 1).currentState(), BuildState::Builded);
  EXPECT_EQ(Plot(0, 2).currentState(), BuildState::Unlocked);
}

}  // namespace
}  // namespace clamber::playtest
