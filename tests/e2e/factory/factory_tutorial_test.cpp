#include "common/player_data.h"
#include "content/factory/floor_plan.h"
#include "content/factory/food/food_stations.h"
#include "e2e/factory/factory_test.h"
#include "factory/player/player_controller.h"
#include "factory/tutorial/tutorial_data.h"
#include "gameplay/character/body_mover.h"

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

TEST_F(FactoryTutorialTest, AWobblingThumbGetsThroughIt) {
  Arrive(6);
  Thumb thumb(7);
  ASSERT_NO_FATAL_FAILURE(FollowTutorialUntil(kTutorialOver, &thumb));
  EXPECT_EQ(tutorialStage(), kTutorialOver);
}

/// Where the player stops, from the middle of a station's pad.
struct Side {
  std::string_view name;
  Vec3 stop;
};

class StationStageTest : public FactoryTutorialTest, public testing::WithParamInterface<Side> {
 protected:
  static constexpr int kFoodStage = 2;
  static constexpr float kMoveOn = 3;  ///< Seconds after the food changes hands.

  static Vec3 Here() { return PlayerData::playerMover->headPosition() * Vec3(1, 0, 1); }

  /// By the open floor in front of the stations to further out on the same side, then straight
  /// in, letting go of the stick on the spot. On the way `stage` stays.
  void ComeTo(Vec3 pad, int stage) {
    const Vec3 stop = pad + GetParam().stop;
    const Vec3 out = Normalized(GetParam().stop);
    // Clear of where the station serves, and at least a little way out from the spot.
    const Vec3 start = pad + out * std::max(Length(GetParam().stop) + 1.2F, 3.6F);
    constexpr float kFrontRow = -3;
    WalkTo(driver, {Here().x, 0, pad.z + kFrontRow});
    WalkTo(driver, {start.x, 0, pad.z + kFrontRow});
    WalkTo(driver, start);
    ASSERT_EQ(tutorialStage(), stage) << "Done on the way";
    ASSERT_TRUE(driver.StepUntil([&] {
      const Vec3 way = stop - Here();
      if (Length(way) < 0.3F || Dot(way, out) > 0) return true;
      driver.Stick(Vec2(way.x, way.z) / Length(way));
      return false;
    })) << "Did not come to "
        << stop.x << ", " << stop.z << " but " << Here().x << ", " << Here().z;
    driver.StickOff();
  }

  void ExpectToMoveOnFrom(int stage) {
    EXPECT_TRUE(driver.StepUntil([stage] { return tutorialStage() != stage; }, kMoveOn))
        << "Still in stage " << stage;
  }
};

TEST_P(StationStageTest, TheFoodStagesMoveOnWhereverTheStationServes) {
  Arrive(6);
  ASSERT_NO_FATAL_FAILURE(FollowTutorialUntil(kFoodStage));
  const auto player = FindFirst<meta::PlayerController>();

  ASSERT_NO_FATAL_FAILURE(ComeTo(plan::kGenerator + kStationPad, kFoodStage));
  ASSERT_TRUE(driver.StepUntil([&] { return player->takenFoodCount() > 0; }, 3))
      << "No food at " << Here().x << ", " << Here().z;
  ExpectToMoveOnFrom(kFoodStage);
  // Standing still, the body keeps to where it stopped while its hand takes up the tray.
  EXPECT_TRUE(
      driver.StepUntil([&] { return player->takenFoodCount() == player->foodCapacity(); }, 5))
      << "The first visit gave " << player->takenFoodCount() << " at " << Here().x << ", "
      << Here().z;

  ASSERT_NO_FATAL_FAILURE(ComeTo(plan::kDistributor + kStationPad, kFoodStage + 1));
  ASSERT_TRUE(driver.StepUntil([&] { return player->takenFoodCount() == 0; }, 3))
      << "The food is still in hand at " << Here().x << ", " << Here().z;
  ExpectToMoveOnFrom(kFoodStage + 1);
}

INSTANTIATE_TEST_SUITE_P(Sides, StationStageTest,
                         testing::Values(Side{"East", {2.5F, 0, 0}}, Side{"NearEast", {1.5F, 0, 0}},
                                         Side{"West", {-2.5F, 0, 0}},
                                         Side{"NearWest", {-1.5F, 0, 0}},
                                         Side{"Front", {0, 0, -1.5F}}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Where a player watches the first machine from, from the machine.
struct Lookout {
  std::string_view name;
  Vec3 fromMachine;
};

class WatchStageTest : public FactoryTutorialTest, public testing::WithParamInterface<Lookout> {};

// A player who comes to watch the first machine at work may stand on its pad, beside it, or on the
// money that it drops, and has watched it from any of them. Beside it, the player comes up the gap
// between the machines from the south, clear of the pad, and steps in.
TEST_P(WatchStageTest, TheWatchStageMovesOnWhereverThePlayerWatchesFrom) {
  constexpr int kWatchStage = 4;
  constexpr float kMoveOn = 4;       ///< Seconds: the stay that the stage asks, and some.
  constexpr float kInTheGap = 3.4F;  ///< From the machine's middle, across.
  Arrive(6);
  ASSERT_NO_FATAL_FAILURE(FollowTutorialUntil(kWatchStage));
  const Vec3 machine = plan::Machine(0, 0);
  const Vec3 lookout = machine + GetParam().fromMachine;
  if (std::abs(GetParam().fromMachine.x) > plan::kMachineSize / 2) {
    const float gap = machine.x + Sign(GetParam().fromMachine.x) * kInTheGap;
    WalkTo(driver, {gap, 0, plan::PlotPad(0, 0).z - 3.5F});
    WalkTo(driver, {gap, 0, lookout.z});
  }
  WalkTo(driver, lookout);
  EXPECT_TRUE(driver.StepUntil([] { return tutorialStage() != kWatchStage; }, kMoveOn))
      << "Still in stage " << kWatchStage << " at " << PlayerData::playerMover->headPosition().x
      << ", " << PlayerData::playerMover->headPosition().z;
}

// The machine's money lands round a point to the right of its pad.
INSTANTIATE_TEST_SUITE_P(Lookouts, WatchStageTest,
                         testing::Values(Lookout{"East", {2.6F, 0, 0}},
                                         Lookout{"West", {-2.6F, 0, 0}},
                                         Lookout{"OnTheMoney", {0.9F, 0, -2.85F}}),
                         [](const auto& info) { return std::string(info.param.name); });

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
