/*
 * Plays the game through the driver and checks when ads open, what they pay, and which buttons
 * they block or cover. Each test launches the game, taps widgets by name and then reads the
 * driver's state or the visible widgets. The last test switches off the integrated ads in the
 * settings and binds the ad simulator itself, whose windows are judged by pixels and touched by
 * position.
 */
#include "apps/ads/ads_facade.h"
#include "apps/ads/development/ads_simulator.h"
#include "common/player_data.h"
#include "e2e/game_test.h"
#include "platform/render/texture.h"
#include "playtest/factory_journeys.h"

namespace clamber {
namespace {

using playtest::Driver;

class AdsTest : public GameTest {
 protected:
  void RestartLevel() {
    StartPlaying(*game);
    game->Tap("restart");
    game->StepSeconds(0.5F);
  }

  static void ExpectNothingUnderTheBanner() {
    const auto banner = FindWidget("ad-banner");
    ASSERT_TRUE(banner);
    // Twice the height of the centre is the top of a banner that stands on the screen's bottom
    // edge: a centre at 40 gives a top at 80. The check below lets a button reach one pixel into
    // it.
    const float top = 2 * banner->rect.center().y;
    for (const WidgetInfo& widget : VisibleWidgets()) {
      if (!widget.tappable) continue;
      EXPECT_GE(widget.rect.min.y, top - 1) << widget.name;
    }
  }
};

TEST_F(AdsTest, OnlyAVideoWatchedToItsEndPays) {
  ReachMenu(Launch());
  const int coins = Driver::state().coins;

  game->Tap("get-coins");
  game->StepSeconds(2);
  game->Tap("ad-close");
  for (const AdBehaviour behaviour : {AdBehaviour::Fail, AdBehaviour::NoFill}) {
    game->SetAds(behaviour);
    game->StepSeconds(1);
    game->Tap("get-coins");
    game->StepSeconds(1);
    // Neither kind of missing video pays, but only NoFill tells the player so with a notice.
    EXPECT_EQ(Driver::Sees("no-ad-notice"), behaviour == AdBehaviour::NoFill);
  }
  game->SetAds(AdBehaviour::Fill);
  // With ads available again, the length of a whole video passes without a tap, so a reward still
  // pending from an earlier request would show in the coins.
  game->StepSeconds(LocalAds::kVideoSeconds);
  EXPECT_FALSE(Driver::Sees("no-ad-notice"));
  EXPECT_EQ(Driver::state().coins, coins);

  game->Tap("get-coins");
  WatchVideo(*game);
  EXPECT_GT(Driver::state().coins, coins);
}

TEST_F(AdsTest, AnOpenAdTakesAllTouches) {
  ReachMenu(Launch());
  const std::vector<WidgetInfo> menu = VisibleWidgets();
  game->Tap("get-coins");
  // The list was taken before the ad opened, so it holds the menu's widgets and not the ad's own
  // close button.
  for (const WidgetInfo& widget : menu) {
    EXPECT_FALSE(Driver::CanTap(widget.name)) << widget.name;
  }

  game->TouchDown(FindWidget("play")->rect.At({0.5F, 0.2F}));
  game->Step();
  game->TouchUp();
  game->Tap("ad-close");
  EXPECT_FALSE(Driver::state().started);
}

TEST_F(AdsTest, RestartsCountTowardsAnInterstitialAcrossRuns) {
  SkipToLevel(Launch(), 2);
  game->StepSeconds(25);
  RestartLevel();
  RestartLevel();
  EXPECT_FALSE(Driver::Sees("ad-close"));

  Restart();
  game->StepSeconds(25);
  RestartLevel();
  // The two restarts of the first run and this one in the second add up to the ad, so the count
  // must outlive the run.
  EXPECT_TRUE(Driver::CanTap("ad-close"));
  EXPECT_EQ(game->services().EventsNamed("ADS:ShowInterstitial:AfterRestart").size(), 1);
  StartPlaying(*game);
}

TEST_F(AdsTest, TheBannerCoversNoButton) {
  for (const Vec2Int& size : {Vec2Int(540, 960), Vec2Int(360, 840), Vec2Int(1280, 720)}) {
    SkipToLevel(Launch({.size = size}), PlayerData::kFactoryLevel);
    ExpectNothingUnderTheBanner();
    game->Tap("shop");
    game->WaitFor("exit");
    game->StepSeconds(1);
    ExpectNothingUnderTheBanner();
    game->Tap("exit");
    EnterFactory(*game);
    ExpectNothingUnderTheBanner();
    LeaveFactory(*game);
    StartPlaying(*game);
    ExpectNothingUnderTheBanner();
  }
}

TEST_F(AdsTest, TheSimulatorDrawsItsWindowsAndPaysWhenItIsBoundInstead) {
  EditAsset("apps_settings.json", R"("integrateADS": true)", R"("integrateADS": false)");
  Launch();
  apps::ADSManager::Initialize(std::make_shared<apps::ADSSimulator>("key", apps::AdSwitches{}),
                               true, 45);
  const auto isDark = [this](int x, int y) {
    game->Step(2);
    const Pixel pixel = game->Look()->At(x, y);
    // The sum of the three channels decides: three of 40 make 120 and are dark, three of 60 make
    // 180 and are not.
    return pixel.r + pixel.g + pixel.b < 150;
  };
  const auto tap = [this](Vec2 point) {
    game->TouchDown(point);
    game->Step();
    game->TouchUp();
  };
  ReachMenu(*game);
  EXPECT_TRUE(isDark(10, 950)) << "The banner";

  apps::ADSManager::ShowInterstitial("AfterWin");
  EXPECT_TRUE(isDark(10, 500));
  // This point closes the simulator's window. The one at (295, 925) below completes the video,
  // which is what pays.
  tap({505, 925});
  EXPECT_FALSE(isDark(10, 500));

  game->Tap("get-coins");
  EXPECT_TRUE(isDark(10, 500));
  tap({295, 925});
  EXPECT_FALSE(isDark(10, 500));
  EXPECT_GT(Driver::state().coins, 0);
}

}  // namespace
}  // namespace clamber
