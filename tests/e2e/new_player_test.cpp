/*
 * Follows one player from a fresh installation through a win, a video for coins and a purchase in
 * the shop to a second win after a restart. Each stage needs what the one before has left, such as
 * the coins, the skin or the level reached.
 */
#include "common/player_data.h"
#include "e2e/game_test.h"
#include "gameplay/character/body_mover.h"
#include "playtest/bot/bot.h"

namespace clamber {
namespace {

using namespace playtest;
using NewPlayerTest = GameTest;

/// A creature is named after its model.
std::string Wearing() { return PlayerData::playerMover->gameObject().name(); }

TEST_F(NewPlayerTest, FromAFreshInstallToPlayingInABoughtSkin) {
  Driver& player = Launch();
  player.WaitAndTap("accept");
  player.WaitFor("play");
  const std::string firstSkin = Wearing();
  ASSERT_EQ(PlayLevel(player).outcome, BotOutcome::Won);
  player.WaitAndTap("next");
  player.WaitAndTap("later");
  ReachMenu(player);
  EXPECT_EQ(Driver::state().playerLevel, 2);
  EXPECT_EQ(Driver::state().dolls, 1);

  player.Tap("get-coins");
  WatchVideo(player);
  player.WaitAndTap("shop");
  player.WaitFor("unlock-coins");
  player.StepSeconds(2);
  const int coins = Driver::state().coins;
  player.Tap("unlock-coins");
  player.StepSeconds(3);
  // The price is taken from the balance just before the tap, so the size of the video's reward
  // does not matter.
  EXPECT_EQ(Driver::state().coins, coins - 10);

  // Only the card that was won answers a tap.
  for (int id = 1; id < 6; ++id) player.Tap("skin-" + std::to_string(id));
  player.Tap("exit");
  ReachMenu(player);
  const std::string boughtSkin = Wearing();
  EXPECT_NE(boughtSkin, firstSkin);

  Restart();
  player.WaitFor("play");
  // The name is the same in a new run, so the choice of skin was saved and not just applied.
  EXPECT_EQ(Wearing(), boughtSkin);
  EXPECT_EQ(PlayLevel(player).outcome, BotOutcome::Won);
  EXPECT_EQ(Driver::state().playerLevel, 3);
}

}  // namespace
}  // namespace clamber
