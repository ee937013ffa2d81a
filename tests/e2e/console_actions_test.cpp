/*
 * Calls the debug console's actions by name, with their arguments as text, and checks what they
 * change in the running game. Grants and switches are checked after a restart, which shows that
 * they were saved, while the actions on levels and on the screen are checked in the same run.
 */
#include "common/player_data.h"
#include "common/shop/shop_manager.h"
#include "e2e/game_test.h"
#include "platform/console/debug_console.h"
#include "support/logged.h"

namespace clamber {
namespace {

using playtest::Driver;
using ConsoleActionsTest = GameTest;

TEST_F(ConsoleActionsTest, WhatTheyGrantIsSaved) {
  const playtest::GameState before = Launch().state();
  Driver::Console("GetHands", "3");
  Driver::Console("GetMoney", "50");
  Driver::Console("GetDolls", "700");
  // A zero is refused with an exception, and the total after the restart shows only the 50 from
  // the call before.
  EXPECT_THROW(Driver::Console("GetMoney", "0"), ArgumentError);
  Driver::Console("UnlockAllSkins");

  Restart();
  // What GetHands grants is counted as coins in the state.
  EXPECT_EQ(Driver::state().coins, before.coins + 3);
  EXPECT_EQ(Driver::state().money, before.money + 50);
  EXPECT_EQ(Driver::state().dolls, before.dolls + 700);
  EXPECT_THAT(PlayerData::shopManager->shopData().unlocked, testing::Each(true));
}

TEST_F(ConsoleActionsTest, TheMediationDebuggerOpensAtTheStartAfterItIsSwitchedOn) {
  Launch();
  EXPECT_THAT(LoggedLines(),
              testing::Not(testing::Contains(testing::HasSubstr("Mediation debugger"))));
  // The switch is found as the last variable in the list, so a variable registered after it would
  // be set in its place.
  DebugConsole::variables().back().Set(true);
  Restart();
  EXPECT_THAT(LoggedLines(), testing::Contains(testing::HasSubstr("Mediation debugger")));
}

TEST_F(ConsoleActionsTest, MoveBetweenLevelsOnceThereAreAny) {
  EXPECT_EQ(Launch().state().playerLevel, 1);
  Driver::Console("NextLevel");
  ReachMenu(*game);
  EXPECT_EQ(Driver::state().playerLevel, 1);

  SkipToLevel(*game, 3);
  Driver::Console("PreviousLevel");
  game->Step();
  EXPECT_EQ(Driver::state().idLevel, 1);
  EXPECT_FALSE(Driver::CanTap("play")) << "The scene was not reloaded";
}

TEST_F(ConsoleActionsTest, ClearTheScreenForAPicture) {
  ReachMenu(Launch());
  Driver::Console("ShowUI", "false");
  Driver::Console("HideBanner");
  EXPECT_FALSE(Driver::Sees("play"));
  EXPECT_FALSE(Driver::Sees("ad-banner"));
  Driver::Console("ShowUI", "true");
  EXPECT_TRUE(Driver::CanTap("play"));
}

}  // namespace
}  // namespace clamber
