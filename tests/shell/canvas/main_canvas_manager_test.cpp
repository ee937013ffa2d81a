/*
 * Checks how the main canvas switches its panels when the game starts, is won or lost, or opens
 * the shop. The tests call the canvas or start a level event, let time pass, and then look at
 * which panels are visible.
 */
#include "gameplay/flow/level_statues.h"
#include "support/shell_test.h"

namespace clamber {
namespace {

using MainCanvasTest = ShellTest;

TEST_F(MainCanvasTest, GoesFromMenuToPlayAndShowsTheWinTwoSecondsAfterIt) {
  const auto& panels = canvas->config;
  EXPECT_EQ(cover.color().a, 1);
  EXPECT_TRUE(panels.menuPanel->isVisible());

  canvas->StartGame();
  EXPECT_TRUE(levels.started);
  EXPECT_FALSE(panels.menuPanel->isVisible());

  // The win panel is due at 2 seconds, so the checks fall at 1.9, just before it, and at 2.1, just
  // after.
  LevelStatueCompleted().Start();
  RunSeconds(1.9F);
  EXPECT_TRUE(panels.playPanel->isVisible());
  EXPECT_FALSE(panels.winPanel->isVisible());
  RunSeconds(0.2F);
  EXPECT_FALSE(panels.playPanel->isVisible());
  EXPECT_TRUE(panels.winPanel->isVisible());
}

TEST_F(MainCanvasTest, ALossShowsTheLosePanelUnlessTheCanvasIsDisabled) {
  canvas->SetEnabled(false);
  LevelStatueFailed().Start();
  RunSeconds(2.1F);
  // The disabled canvas does not react to the loss, so another is started once it is enabled.
  EXPECT_FALSE(canvas->config.losePanel->isVisible());

  canvas->SetEnabled(true);
  LevelStatueFailed().Start();
  RunSeconds(2.1F);
  EXPECT_TRUE(canvas->config.losePanel->isVisible());
}

TEST_F(MainCanvasTest, TheShopAppearsBehindTheCoverWhichThenLifts) {
  GameObject& stage = NewObject();
  stage.SetActive(false);
  canvas->ShowShop(stage);
  RunSeconds(0.2F);
  // While the cover is still closing, neither the stage nor the panel may show.
  EXPECT_FALSE(stage.activeSelf() || canvas->config.shopPanel->isVisible());
  RunSeconds(0.4F);
  EXPECT_TRUE(stage.activeSelf() && canvas->config.shopPanel->isVisible());
  EXPECT_FALSE(cover.gameObject().activeSelf());
}

}  // namespace
}  // namespace clamber
