// Holds every level in assets/levels.json to what a player is promised.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "common/player_data.h"
#include "game_test.h"
#include "gameplay/camera/camera_move.h"
#include "listed_levels.h"
#include "platform/core/time.h"
#include "playtest/bot/bot.h"
#include "playtest/protocol.h"

namespace clamber {
namespace {

using playtest::BotResult;
using playtest::Driver;

constexpr int kFewestCoins = 3;
constexpr int kMostCoins = 8;
// In the game's time, so the same on every machine.
constexpr float kShortestSeconds = 15;
constexpr float kLongestSeconds = 60;
/// Longer than the round of any hazard.
constexpr float kMenuSeconds = 10;

std::string Describe(const BotResult& result) {
  return fmt::format("The bot ended at ({:.1f}, {:.1f}) after {:.1f} s", result.position.x,
                     result.position.y, result.seconds);
}

bool IsHurt() {
  const auto body = Driver::state().body;
  if (!body) return false;
  return !body->alive || std::any_of(body->limbs.begin(), body->limbs.end(),
                                     [](const playtest::LimbInfo& limb) { return !limb.alive; });
}

class LevelsTest : public GameTest, public testing::WithParamInterface<std::string> {
 protected:
  /// On a fresh installation each time, so that no coins are left over to buy limbs with.
  Driver& Open(playtest::DriverSettings settings = {}) {
    Reinstall();
    settings.levelFile = Folders::assets() + "/levels/" + GetParam();
    return Launch(std::move(settings));
  }
};

TEST_P(LevelsTest, NothingIsHurtOrTakenBeforeThePlayerSteers) {
  Open().WaitAndTap("accept");
  ASSERT_TRUE(game->StepUntil([] { return Driver::state().body.has_value(); }));
  const int coins = playtest::CoinsInLevel();
  EXPECT_GE(coins, kFewestCoins);
  EXPECT_LE(coins, kMostCoins);

  EXPECT_FALSE(game->StepUntil(IsHurt, kMenuSeconds));
  EXPECT_EQ(playtest::CoinsInLevel(), coins);
  EXPECT_TRUE(Driver::CanTap("play"));
}

// A hint is there to be read when play begins, so none may be fading then: not round the body where
// the walk-in leaves it, nor at a bar along the edge of the screen, nor carried there by the view
// as it comes back from the opening shot of the finish. A quick player taps "play" during that
// shot, and a patient one once it is over. Read as an outside check would, through the driver's
// `ui`.
TEST_P(LevelsTest, NoHintIsFadingWhenPlayBegins) {
  constexpr float kWhole = 0.99F;
  constexpr float kHintsSettle = 2;
  using CameraState = CameraMove::CameraState;
  const struct {
    std::string_view name;
    std::function<bool()> tapNow;
  } moments[] = {
      {"at the finish",
       [] { return PlayerData::cameraMove->currentState() == CameraState::Waiting; }},
      {"on the way back",
       [] { return PlayerData::cameraMove->currentState() == CameraState::MovingToPlayer; }},
      {"once it can steer", [] { return Driver::state().canInput; }},
  };
  for (const Vec2Int& size : {Vec2Int{540, 960}, {720, 1280}, {600, 1300}, {1280, 720}}) {
    for (const auto& moment : moments) {
      SCOPED_TRACE(fmt::format("{}x{}, play tapped {}", size.x, size.y, moment.name));
      Driver& driver = Open({.size = size});
      driver.WaitAndTap("accept");
      ASSERT_TRUE(game->StepUntil([&] { return Driver::CanTap("play") && moment.tapNow(); }));
      driver.Tap("play");
      // Once shown, each stays whole, until a while after the creature can be steered: what it was
      // like when it was first seen less than that.
      const double tapped = Time::now();
      std::optional<double> steerable;
      std::map<std::string, nlohmann::json> shown;
      std::map<std::string, std::string> faded;
      while (!steerable || Time::now() < *steerable + kHintsSettle) {
        if (!steerable && Driver::state().canInput) steerable = Time::now();
        game->Step(3);
        const auto ui = nlohmann::json::parse(playtest::Answer(driver, "ui"));
        std::map<std::string, nlohmann::json> now;
        for (const auto& widget : ui.at("widgets")) {
          if (widget.at("name").get<std::string>().starts_with("hint-")) {
            now[widget.at("name")] = widget;
          }
        }
        const auto fade = [&](const std::string& name, const nlohmann::json& widget) {
          faded.try_emplace(
              name, fmt::format("{:.2f} s after the tap: {}", Time::now() - tapped, widget.dump()));
        };
        for (const auto& [name, widget] : now) {
          shown[name] = widget;
          if (widget.at("alpha").get<float>() < kWhole) fade(name, widget);
        }
        for (const auto& [name, widget] : shown) {
          if (!now.contains(name)) fade(name, widget);
        }
      }
      for (const auto& [name, seen] : faded) ADD_FAILURE() << "Fading " << seen;
    }
  }
}

// Little in a level is random, so each seed also has a frame rate of its own, and a wait in the
// menu that meets the hazards in another phase.
TEST_P(LevelsTest, TheBotWinsOnThreeSeeds) {
  const struct {
    std::uint64_t seed;
    int fps;
    float wait;
  } attempts[] = {{1, 60, 0}, {2, 45, 1.3F}, {3, 30, 2.9F}};
  for (const auto& attempt : attempts) {
    SCOPED_TRACE(fmt::format("seed {}", attempt.seed));
    playtest::ReachMenu(Open({.seed = attempt.seed, .fps = attempt.fps}));
    game->StepSeconds(attempt.wait);
    const BotResult result = playtest::PlayLevel(*game, {.timeLimit = kLongestSeconds});
    EXPECT_EQ(NameOf(result.outcome), "won") << Describe(result);
    EXPECT_GE(result.seconds, kShortestSeconds);
  }
}

TEST_P(LevelsTest, EveryCoinCanBeHadOnTheWay) {
  const BotResult result = playtest::PlayLevel(Open(), {.allCoins = true});
  EXPECT_EQ(NameOf(result.outcome), "won") << Describe(result);
  EXPECT_EQ(result.coinsLeft, 0);
}

INSTANTIATE_TEST_SUITE_P(Listed, LevelsTest, testing::ValuesIn(ListedLevels()), LevelTestName);

// At the pump house both hands may go for the switch by themselves while the feet hold on. The
// climb keeps to the physics steps, so at 30 frames a second it is won as at 60, whenever play
// begins.
TEST_F(GameTest, ThePumpHouseIsWonAtThirtyFramesASecondAfterAnyWaitInTheMenu) {
  constexpr int kWaits = 12;
  constexpr float kWaitStep = 0.5F;
  for (int wait = 0; wait < kWaits; ++wait) {
    SCOPED_TRACE(fmt::format("after {} s in the menu", static_cast<float>(wait) * kWaitStep));
    Reinstall();
    playtest::ReachMenu(
        Launch({.fps = 30, .levelFile = Folders::assets() + "/levels/17-pump-house.tmx"}));
    game->StepSeconds(static_cast<float>(wait) * kWaitStep);
    const BotResult result = playtest::PlayLevel(*game, {.timeLimit = kLongestSeconds});
    EXPECT_EQ(NameOf(result.outcome), "won") << Describe(result);
  }
}

}  // namespace
}  // namespace clamber
