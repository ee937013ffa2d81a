// Holds every listed level, climbed along its route at each screen size, to text that nothing
// covers: the hints in the world keep clear of the top row and the banner.
#include <filesystem>

#include <fmt/core.h>

#include "e2e/covered_text.h"
#include "e2e/game_test.h"
#include "e2e/listed_levels.h"
#include "platform/core/time.h"
#include "platform/ui/widget_query.h"
#include "playtest/bot/bot.h"

namespace clamber {
namespace {

using playtest::Driver;

class ReadableTextTest : public GameTest, public testing::WithParamInterface<Vec2Int> {};

TEST_P(ReadableTextTest, NoTextIsCoveredAlongAnyLevel) {
  for (const std::string& level : ListedLevels()) {
    SCOPED_TRACE(level);
    Reinstall();
    Driver& driver = Launch(
        {.seed = 1, .size = GetParam(), .levelFile = Folders::assets() + "/levels/" + level});
    // Past the first level the top row has the skip button too.
    playtest::SkipToLevel(driver, 2);
    playtest::StartPlaying(driver);
    const double start = Time::now();
    CoveredTextWatch watch(driver, [&] {
      const auto body = Driver::state().body;
      const Vec3 at = body ? body->position : Vec3();
      return fmt::format("in {} after {:.1f} s, the body at ({:.1f}, {:.1f})", level,
                         Time::now() - start, at.x, at.y);
    });
    // A hint, unlike a sign on a machine, is not read in part.
    watch.AlsoLookForTextCutOff();
    watch.Look();
    const playtest::BotResult result = playtest::PlayLevel(driver);
    for (const std::string& fault : watch.faults()) ADD_FAILURE() << fault;
    // Or the rest of the route went unseen.
    EXPECT_GT(result.routeShare, 0.9F)
        << "The bot ended at (" << result.position.x << ", " << result.position.y << ")";
  }
}

// The thumb that holds the joystick hides what lies under its ring, so a hint there gives way.
TEST_F(GameTest, AHintGivesWayToTheThumbOnTheJoystick) {
  Driver& driver =
      Launch({.seed = 1, .levelFile = Folders::assets() + "/levels/13-light-show.tmx"});
  playtest::StartPlaying(driver);
  const std::optional<WidgetInfo> hint = FindWidget("hint-0");
  ASSERT_TRUE(hint) << "the level opens with its hint in view";

  // Pressed on the hint, the floating joystick's ring comes up over it; pushed only a little.
  driver.TouchDown(hint->rect.center());
  driver.Step(2);
  driver.TouchMove(hint->rect.center() + Vec2(2, 0));
  EXPECT_TRUE(driver.StepUntil([] { return !Driver::Sees("hint-0"); }, 0.5F));
  driver.TouchUp();
  EXPECT_TRUE(driver.StepUntil([] { return Driver::Sees("hint-0"); }, 0.5F));
}

INSTANTIATE_TEST_SUITE_P(Screens, ReadableTextTest, testing::ValuesIn(kScreenSizes), SizeName);

}  // namespace
}  // namespace clamber
