// Holds the hall to a clumsy thumb: the tutorial followed straight from anywhere, and the
// terminal's pad answering from its corners.
#include <fmt/core.h>

#include "common/player_data.h"
#include "content/factory/food/food_stations.h"
#include "e2e/factory/factory_test.h"
#include "gameplay/character/body_mover.h"

namespace clamber::playtest {
namespace {

/// Where the tutorial sends the player to leave, the middle of the exit's pad.
constexpr Vec3 kExitPad = plan::kExit + kRight * 0.7F;
constexpr float kExitClearance = 6;

Vec3 Here() { return PlayerData::playerMover->headPosition() * Vec3(1, 0, 1); }

/// Heads straight for `place` with the thumb and lets go within `tolerance` of it. False if the
/// creature does not get there in `seconds`.
bool StraightTo(Driver& driver, Thumb& thumb, Vec3 place, float tolerance, float seconds) {
  const bool arrived = driver.StepUntil(
      [&] {
        const Vec3 way = place - Here();
        if (Length(way) < tolerance) return true;
        thumb.Push(driver, Vec2(way.x, way.z) / Length(way));
        return false;
      },
      seconds);
  thumb.Lift(driver);
  return arrived;
}

struct Start {
  std::string_view name;
  std::optional<Vec3> place;  ///< Where the walk-in leaves the creature, if none.
  Vec3 detour;
  std::uint64_t seed;
};

class TutorialJourneyTest : public FactoryTest, public testing::WithParamInterface<Start> {};

TEST_P(TutorialJourneyTest, AWobblingThumbFollowsItStraightWithoutLeaving) {
  Arrive(6);
  if (GetParam().place) WalkTo(driver, *GetParam().place);
  Thumb thumb(GetParam().seed);
  std::vector<StageVisit> visits;
  ASSERT_NO_THROW(visits = FollowTutorial(driver, {.thumb = thumb, .detour = GetParam().detour}));
  EXPECT_EQ(tutorialStage(), kTutorialOver);
  ASSERT_EQ(visits.size(), 8);
  for (const StageVisit& visit : visits) {
    const float fromExit = Distance(visit.place, kExitPad);
    if (visit.stage + 1 < std::ssize(visits)) {
      EXPECT_GE(fromExit, kExitClearance) << "Stage " << visit.stage;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Starts, TutorialJourneyTest,
    testing::Values(Start{"WhereItWalksIn", std::nullopt, plan::PlotPad(0, 2), 3},
                    Start{"SouthWorkshop", plan::PlotPad(1, 1), plan::PlotPad(0, 1), 5},
                    Start{"ByTheStaffLine", Vec3(7.6F, 0, -1), plan::PlotPad(0, 1), 11},
                    Start{"NorthWest", Vec3(-8, 0, 7.4F), plan::PlotPad(0, 2), 13}),
    [](const auto& info) { return std::string(info.param.name); });

class TerminalPadTest : public FactoryTest {};

// Each corner is come to along the edge from the side that is open, as a player sliding onto it.
TEST_F(TerminalPadTest, ItOpensFromEachCornerOfThePad) {
  SkipTutorial();
  Arrive(0);
  const Vec3 pad = plan::kTerminal + kStationPad;
  constexpr float kInside = 0.2F;  ///< From each edge.
  const float reach = kStationPadSize / 2 - kInside;
  Thumb thumb(17);
  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    const Vec3 spot = pad + Vec3(corner.x, 0, corner.y) * reach;
    // From the south for a corner at the front, along the edge under the terminal for the others.
    const Vec3 from = corner.y < 0 || corner.x < 0 ? spot - kForward * 2.5F : spot + kRight * 2.5F;
    WalkTo(driver, from);
    ASSERT_TRUE(StraightTo(driver, thumb, spot, 0.15F, 8))
        << "Did not come to " << spot.x << ", " << spot.z << " but " << Here().x << ", "
        << Here().z;
    EXPECT_TRUE(driver.StepUntil([] { return Driver::CanTap("close"); }, 4))
        << "Nothing opened with the creature at " << Here().x << ", " << Here().z << ", the corner "
        << corner.x << ", " << corner.y;
    if (Driver::CanTap("close")) driver.Tap("close");
    WalkTo(driver, pad - kForward * 3.0F);
  }
}

}  // namespace
}  // namespace clamber::playtest
