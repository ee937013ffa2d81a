#include "apps/ads/ads_facade.h"
#include "apps/ads/development/ads_debugger.h"
#include "apps/ads/development/ads_simulator.h"
#include "apps/ads/development/gui_views.h"
#include "apps/exceptions.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/ui/raycast.h"
#include "support/logged.h"
#include "support/touch_test.h"

namespace clamber::apps {
namespace {

// Just inside a corner of each button, on the 540 x 960 screen.
constexpr Vec2 kCloseButton{482, 902};
constexpr Vec2 kCompletedButton{355, 948};

class DevelopmentAdsTest : public TouchTest {
 protected:
  // The facade receives the shared pointer, and the returned reference is valid for as long as the
  // facade keeps it.
  static ADSSimulator& BindSimulator(AdSwitches switches = {}) {
    const auto simulator = std::make_shared<ADSSimulator>("secret", switches);
    ADSManager::Initialize(simulator, true, 45);
    return *simulator;
  }

  bool ShowVideo() {
    const bool shown = ADSManager::ShowRewardedVideo("Coins3X", owner, [this] { ++rewards; });
    // Runs frames after the request, so a tap that follows meets the ad already on screen. The
    // result was taken before them.
    RunFrames();
    return shown;
  }

  GameObject& owner = CreateObject("Owner");
  int rewards = 0;
};

TEST_F(DevelopmentAdsTest, ASimulatedVideoPausesTheGameAndPaysOnlyWhenCompleted) {
  const ADSSimulator& simulator = BindSimulator();
  // The order of the buttons matters, because rewards adds up over both passes: closing must leave
  // it at 0, and completing then makes it 1.
  for (const Vec2& button : {kCloseButton, kCompletedButton}) {
    ASSERT_TRUE(ShowVideo());
    // A second request is refused while the first video is on screen, and the tap in the middle of
    // the screen must not end the pause.
    EXPECT_FALSE(ShowVideo());
    Tap({270, 480});
    EXPECT_EQ(Time::scale(), 0);

    Tap(button);
    EXPECT_FALSE(simulator.rewardsVideoIsDisplaying());
    EXPECT_EQ(Time::scale(), 1);
    EXPECT_EQ(rewards, button == kCompletedButton ? 1 : 0);
  }
}

TEST_F(DevelopmentAdsTest, SimulatedAdsTakeTheTouchesOnThem) {
  // The switch passed in turns interstitials off at the start; SetEnableInterstitial can turn them
  // on later without a new simulator.
  const ADSSimulator& simulator = BindSimulator({.useInterstitial = false});
  EXPECT_FALSE(ADSManager::ShowInterstitial("AfterWin"));
  ADSManager::SetEnableInterstitial(true);
  ASSERT_TRUE(ADSManager::ShowInterstitial("AfterWin"));
  ADSManager::DisplayBanner();
  RunFrames();
  // The edge of the banner lies between y 39 and y 41. At 41 a widget is found while the
  // interstitial covers the screen and none once it is closed; at 39 the banner itself is found.
  EXPECT_TRUE(FrontWidgetAt({270, 41}));

  Tap(kCloseButton);
  RunFrames();
  EXPECT_FALSE(simulator.interstitialIsDisplaying());
  EXPECT_TRUE(ADSManager::AllowShowInterstitial());
  EXPECT_FALSE(FrontWidgetAt({270, 41}));
  EXPECT_TRUE(FrontWidgetAt({270, 39})) << "The banner";

  ADSManager::HideBanner();
  EXPECT_FALSE(FrontWidgetAt({270, 39}));
}

TEST_F(DevelopmentAdsTest, TheSimulatorNeedsAKeyAndKeepsItOutOfTheLog) {
  EXPECT_THROW(ADSSimulator("", {}), ArgumentEmptryOrNullException);
  // Looked up before BindSimulator: a constructor that throws must leave no Banner object behind
  // in the scene.
  EXPECT_EQ(Scenes::top().FindChild("Banner"), nullptr);
  BindSimulator();
  EXPECT_THAT(LoggedLines(), testing::Each(testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(DevelopmentAdsTest, AWindowTextKeepsItsTextApartFromItsContent) {
  auto& text = CreateObject("Text").Add<adsview::GUIText>();
  text.Initialize("content", {10, 20, 30, 40}, "text");
  EXPECT_TRUE(text.isEnable);
  text.SetText("placement");
  EXPECT_EQ(text.text(), "placement");
  EXPECT_EQ(text.content(), "content");

  // Without a third argument Initialize replaces the content and keeps the text set earlier.
  text.Initialize("other", {});
  EXPECT_EQ(text.text(), "placement") << "The short form leaves the text";
  EXPECT_EQ(text.content(), "other");
}

TEST_F(DevelopmentAdsTest, TheDebuggerOnlyWritesToTheLog) {
  ADSManager::Initialize(std::make_shared<ADSDebugger>("secret"), true, 45);
  // The debugger accepts the request and logs the video as completed, yet it doesn't run the
  // reward callback.
  EXPECT_TRUE(ShowVideo());
  EXPECT_EQ(rewards, 0);
  // ElementsAre compares the whole log, so a line that contained the key would fail here too. The
  // status lines join their parts without a separator, as in "Coins3XResult".
  EXPECT_THAT(
      LoggedLines(),
      testing::ElementsAre("The ads are initialized.",
                           "video_ads_availableADS: rewarded, Placement: Coins3XResult: success",
                           "Show RewardsVideo ad.", "RewardsVideo ad is completed.",
                           "video_ads_startedADS: rewarded, Placement: Coins3XResult: start"));
}

}  // namespace
}  // namespace clamber::apps
