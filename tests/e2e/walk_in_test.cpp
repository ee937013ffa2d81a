// The walk-in leaves the creature where the menu shows it: hanging from both hands, in the same
// pose however fast the frames come and however the level was reached.
#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "game_test.h"
#include "listed_levels.h"
#include "playtest/bot/bot.h"

namespace clamber {
namespace {

using playtest::Driver;

struct Pace {
  std::string name;
  int fps;
  std::vector<float> rhythm;
};

// The uneven pace has frames with no physics step in them and one long enough to be cut short.
const std::array<Pace, 4> kPaces{
    {{"30fps", 30, {}},
     {"45fps", 45, {}},
     {"60fps", 60, {}},
     {"uneven", 45, {0.5F, 1.5F, 0.3F, 0.7F, 5, 0.4F, 0.6F, 1, 0.5F, 0.5F, 0.5F, 0.5F}}}};

constexpr std::string_view kSwitchLevel = "17-pump-house.tmx";

enum class Way { Start, Progression, Skip, Next, Relaunch, LevelFlag };

std::string_view NameOf(Way way) {
  constexpr std::array<std::string_view, 6> kNames{"the first start", "the console's next level",
                                                   "a skip",          "next after a win",
                                                   "a relaunch",      "--level"};
  return kNames.at(static_cast<std::size_t>(way));
}

/// The limbs' states, and where those that hold are.
struct Pose {
  std::vector<std::string> states;
  std::vector<Vec3> holds;
};

class WalkInTest : public GameTest, public testing::WithParamInterface<Pace> {
 protected:
  playtest::DriverSettings Settings() const {
    return {.fps = GetParam().fps, .frameRhythm = GetParam().rhythm};
  }

  /// Waits for the walk-in to end and holds its pose to the promise, and to the pose that the
  /// level's earlier ways in ended in.
  void ExpectTheWalkInEnds(int level, Way way) {
    constexpr float kHandsAbove = 0.5F;
    constexpr float kSameHold = 0.01F;
    SCOPED_TRACE(fmt::format("level {} by {}", level, NameOf(way)));
    ASSERT_TRUE(game->StepUntil([] { return Driver::state().canInput; }));
    const playtest::GameState state = Driver::state();
    // The level flag plays its map in place of the record's level.
    if (way != Way::LevelFlag) {
      ASSERT_EQ(state.idLevel, level - 1);
    }
    const playtest::BodyInfo& body = state.body.value();
    for (int hand = 0; hand < 2; ++hand) {
      const playtest::LimbInfo& limb = body.limbs.at(hand);
      EXPECT_EQ(limb.state, "Sticked") << "hand " << hand;
      EXPECT_GT(limb.position.y - body.position.y, kHandsAbove) << "hand " << hand;
    }

    Pose pose;
    for (const playtest::LimbInfo& limb : body.limbs) {
      pose.states.push_back(limb.state);
      pose.holds.push_back(limb.state == "Sticked" ? limb.position : Vec3());
    }
    const auto [first, isFirst] = _poses.try_emplace(level, pose);
    if (isFirst) return;
    EXPECT_EQ(pose.states, first->second.states) << "not as in the first way in";
    for (std::size_t i = 0; i < pose.holds.size(); ++i) {
      EXPECT_LT(Distance(pose.holds[i], first->second.holds[i]), kSameHold)
          << "limb " << i << " holds elsewhere than in the first way in";
    }
  }

  /// From the menu of `level`, by `way`, to the next level.
  void MoveOn(int level, Way way) {
    SCOPED_TRACE(fmt::format("from level {} by {}", level, NameOf(way)));
    switch (way) {
      case Way::Progression:
        Driver::Console("NextLevel");
        break;
      case Way::Skip:
        game->WaitAndTap("skip");
        playtest::WatchVideo(*game);
        break;
      case Way::Next: {
        const playtest::BotResult result = playtest::PlayLevel(*game);
        ASSERT_EQ(playtest::NameOf(result.outcome), "won");
        game->WaitAndTap("next");
        // Only the first win asks for a rating.
        if (game->StepUntil([] { return Driver::CanTap("later"); }, 1)) game->Tap("later");
        break;
      }
      default:
        FAIL() << "not a way on";
    }
    game->Step(2);
    playtest::ReachMenu(*game);
  }

 private:
  std::map<int, Pose> _poses;
};

// One game through every level, by the game's own ways on, turn about so that each level is reached
// by each of them at one pace or another; then each level again after a relaunch, and on its own.
TEST_P(WalkInTest, EveryLevelEndsItsWalkInHangingFromBothHands) {
  constexpr std::array<Way, 3> kWaysOn{Way::Progression, Way::Skip, Way::Next};
  const std::vector<std::string> levels = ListedLevels();
  const auto pace = static_cast<std::size_t>(
      std::find_if(kPaces.begin(), kPaces.end(),
                   [](const Pace& pace) { return pace.name == GetParam().name; }) -
      kPaces.begin());

  playtest::ReachMenu(Launch(Settings()));
  ExpectTheWalkInEnds(1, Way::Start);
  for (int level = 1; level <= std::ssize(levels); ++level) {
    Restart();
    playtest::ReachMenu(*game);
    ExpectTheWalkInEnds(level, Way::Relaunch);
    if (level == std::ssize(levels)) break;
    Way way = kWaysOn.at((level + pace) % kWaysOn.size());
    // The skip is offered from the second level on. The bot still loses the switch level now and
    // then, and a win is only a way in here, so there the table does not lean on it.
    if ((level == 1 && way == Way::Skip) ||
        (levels[level - 1] == kSwitchLevel && way == Way::Next)) {
      way = Way::Progression;
    }
    MoveOn(level, way);
    if (HasFatalFailure()) return;
    ExpectTheWalkInEnds(level + 1, way);
  }

  for (int level = 1; level <= std::ssize(levels); ++level) {
    Reinstall();
    playtest::DriverSettings settings = Settings();
    settings.levelFile = Folders::assets() + "/levels/" + levels[level - 1];
    playtest::ReachMenu(Launch(std::move(settings)));
    ExpectTheWalkInEnds(level, Way::LevelFlag);
  }
}

INSTANTIATE_TEST_SUITE_P(Paces, WalkInTest, testing::ValuesIn(kPaces),
                         [](const testing::TestParamInfo<Pace>& pace) { return pace.param.name; });

}  // namespace
}  // namespace clamber
