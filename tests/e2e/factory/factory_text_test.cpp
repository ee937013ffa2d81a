// Holds the factory's tutorial, followed at each screen size, to captions that nothing covers and
// that cover nothing.
#include <fmt/core.h>

#include "common/player_data.h"
#include "e2e/covered_text.h"
#include "e2e/factory/factory_test.h"
#include "gameplay/character/body_mover.h"

namespace clamber::playtest {
namespace {

class FactoryTextTest : public FactoryTest, public testing::WithParamInterface<Vec2Int> {};

TEST_P(FactoryTextTest, NoCaptionIsCoveredWhileTheTutorialIsFollowed) {
  driver.Resize(GetParam());
  Arrive(6);
  // Its last stage is the way out, past which the menu is shown.
  CoveredTextWatch watch(
      driver,
      [] {
        const Vec3 at = PlayerData::playerMover->headPosition();
        return fmt::format("in the factory's tutorial stage {}, the player at ({:.1f}, {:.1f})",
                           tutorialStage(), at.x, at.z);
      },
      // The upgrades' card hides the hall behind it.
      [] { return tutorialStage() != kTutorialOver && !Driver::Sees("close"); });
  watch.Look();
  // A new player wanders before following: the first stage's caption stays up meanwhile.
  ASSERT_NO_THROW(CarryFood(driver));
  ASSERT_NO_FATAL_FAILURE(FollowTutorialUntil(kTutorialOver));
  for (const std::string& fault : watch.faults()) ADD_FAILURE() << fault;
}

INSTANTIATE_TEST_SUITE_P(Screens, FactoryTextTest, testing::ValuesIn(kScreenSizes), SizeName);

}  // namespace
}  // namespace clamber::playtest
