/*
 * Checks two kinds of coin label, one that jumps to a new balance and one that counts up to it.
 */
#include "shell/hud/total_coins_text.h"

#include "support/shell_test.h"

namespace clamber {
namespace {

using TotalCoinsTextTest = ShellTest;

TEST_F(TotalCoinsTextTest, StartsShortenedAndFollowsTheBalanceOnlyWhileEnabled) {
  Coins().AddCoins(1500);
  Label& label = NewLabel();
  auto& text = NewObject().Add<TotalCoinsText>({label});
  // Only the text at the start is shortened; the change to 1600 is written in full.
  EXPECT_EQ(label.text(), "1.5K");
  Coins().AddCoins(100);
  EXPECT_EQ(label.text(), "1600");

  text.SetEnabled(false);
  Coins().RemoveCoins(1000);
  // The balance is 600 by now, and the label catches up when it is enabled.
  EXPECT_EQ(label.text(), "1600");
  text.SetEnabled(true);
  EXPECT_EQ(label.text(), "600");
}

TEST_F(TotalCoinsTextTest, TheCountingKindClimbsToAGainAndDropsAtOnce) {
  Coins().AddCoins(10);
  Label& label = NewLabel();
  NewObject().Add<TotalCoinsCountText>({label});
  Coins().AddCoins(5);
  // Long enough for the count to leave 10, too short for it to reach 15.
  RunSeconds(0.15F);
  EXPECT_THAT(std::stoi(label.text()), testing::AllOf(testing::Gt(10), testing::Lt(15)));
  RunSeconds(1);
  EXPECT_EQ(label.text(), "15");
  Coins().RemoveCoins(5);
  // No frame has run since the loss, so the drop cannot be a count.
  EXPECT_EQ(label.text(), "10");
}

}  // namespace
}  // namespace clamber
