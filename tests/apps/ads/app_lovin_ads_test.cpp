/*
 * Runs ads from request to closing through ADSManager, AppLovinADS and LocalAds, and checks
 * rewards, the pause of the game and the analytics journal. The constructor brings the whole chain
 * up and clears the journal, so a test starts with ads loaded and no events. Tests then ask the
 * facade for an ad, let time pass or tap its widgets, and read what was reported with TakeEvents.
 * SetBehaviour on the back end chooses whether ads load, fail to display or are missing.
 */
#include "apps/ads/app_lovin_ads.h"

#include <limits>

#include "apps/ads/ads_facade.h"
#include "apps/analytics/events_logger.h"
#include "apps/analytics/firebase_events.h"
#include "apps/analytics/game_analytics_events.h"
#include "apps/console/console_variables.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/services/local/local_ads.h"
#include "platform/ui/canvas.h"
#include "support/touch_test.h"

namespace clamber::apps {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The facade, the adapter and the local back end together, as the game has them.
class AppLovinAdsTest : public TouchTest {
 protected:
  // Waits out the back end's start and one load before clearing the journal. With a shorter wait
  // the first request of a test could find no ad ready.
  AppLovinAdsTest() {
    ADSManager::Initialize(
        std::make_shared<AppLovinADS>("key", AdUnits{"strip", "inter", "video"}, AdSwitches{}),
        true, 45);
    EventsLogger::AddEvent(std::make_shared<GameAnalyticsEvents>());
    FirebaseEvents::Initialize();
    RunSeconds(LocalAds::kStartSeconds + kLoadTime);
    services.events.clear();
  }

  bool ShowVideo() {
    return ADSManager::ShowRewardedVideo(RewardType::Revive, owner, [this] { ++rewards; });
  }

  /// The events since the last call by name, a status event with its result.
  std::vector<std::string> TakeEvents() {
    std::vector<std::string> names;
    // std::exchange leaves the journal empty, so the next call returns just the events that came
    // after this one.
    for (const JournalEntry& event : std::exchange(services.events, {})) {
      const bool isStatus = event.sdk == "app-metrics";
      // The result is the third parameter of a status event, after ad_type and placement, and must
      // be a string, or std::get throws. A request that finds a video gives "video_ads_available
      // success".
      names.push_back(isStatus ? event.name + " " + std::get<std::string>(event.params.at(2).value)
                               : event.name);
    }
    return names;
  }

  // The extra tenth of a second carries the wait past the moment the load finishes, so a test
  // doesn't depend on the exact frame.
  static constexpr float kLoadTime = LocalAds::kLoadSeconds + 0.1F;

  GameObject& owner = CreateObject("Owner");
  int rewards = 0;
};

TEST_F(AppLovinAdsTest, AVideoWatchedToItsEndPaysOnce) {
  ASSERT_TRUE(ShowVideo());
  EXPECT_EQ(services.events.front().params, (EventParams{{"ad_type", "rewarded"},
                                                         {"placement", "Revive"},
                                                         {"result", "success"},
                                                         {"connection", 1}}));
  // Stops a tenth of a second before the end, where the reward must still be unpaid. The frames go
  // on while the game's delta is 0, so the video's own clock can't depend on the game's time
  // scale.
  RunSeconds(LocalAds::kVideoSeconds - 0.1F);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(Time::delta(), 0) << "The game goes on behind the ad";
  RunSeconds(1);
  Tap("ad-close");

  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(Time::scale(), 1);
  // The full order matters here: availability comes before the show event, the revenue pair
  // follows the start, and "watched" closes the list.
  EXPECT_THAT(TakeEvents(),
              ElementsAre("video_ads_available success", "ADS:ShowRewardedVideo:Revive", "ad",
                          "video_ads_started start", "purchase", "business",
                          "ADS:ClosedRewardedVideo:Revive", "video_ads_watch watched"));
}

TEST_F(AppLovinAdsTest, AVideoClosedEarlyPaysNothingAndAnotherIsLoaded) {
  ShowVideo();
  RunSeconds(1);
  // Drops the events of the request and the start, so the later check sees just what the taps
  // cause.
  TakeEvents();
  Tap("ad-poster");
  Tap("ad-close");
  // Waits for as long as a full video would last, which shows that no late reward arrives, and
  // leaves time for the next video to load.
  RunSeconds(LocalAds::kVideoSeconds);

  EXPECT_EQ(rewards, 0);
  // A tap on the poster turns the final status into "clicked", and closing early adds neither
  // "watched" nor a closed event.
  EXPECT_THAT(TakeEvents(), ElementsAre("video_ads_watch clicked"));
  EXPECT_TRUE(ShowVideo());
}

TEST_F(AppLovinAdsTest, AnAdThatFailsToDisplayIsReportedAndLoadedAgain) {
  LocalAds::Get().SetBehaviour(AdBehaviour::Fail);
  for (const bool video : {true, false}) {
    // The request still succeeds, because the failure shows up later, when the ad is to be
    // displayed. That is why the call returns true and the failed start is reported after more
    // frames have run.
    EXPECT_TRUE(video ? ShowVideo() : ADSManager::ShowInterstitial("AfterWin"));
    TakeEvents();
    RunSeconds(LocalAds::kVideoSeconds + 1);
    EXPECT_THAT(TakeEvents(), ElementsAre("video_ads_started fail"));
    EXPECT_FALSE(FindWidget("ad-close"));
    // A failed ad is used up, so being allowed to show again means that a new one was loaded
    // during the wait.
    EXPECT_TRUE(video ? ADSManager::AllowShowRewardedVideo() : ADSManager::AllowShowInterstitial());
  }
  EXPECT_EQ(rewards, 0);
}

TEST_F(AppLovinAdsTest, WithoutFillThereIsNoVideoUntilItComesBack) {
  int loads = 0;
  LocalAds::Get().rewarded().onLoaded.Listen(owner, [&loads](const AdInfo&) { ++loads; });
  LocalAds::Get().SetBehaviour(AdBehaviour::NoFill);
  // The video loaded by the constructor doesn't survive the switch to NoFill: the request below is
  // refused although an ad was ready before.
  RunSeconds(2);
  EXPECT_FALSE(ShowVideo());
  EXPECT_THAT(TakeEvents(), ElementsAre("video_ads_available not_available"));

  LocalAds::Get().SetBehaviour(AdBehaviour::Fill);
  RunSeconds(kLoadTime);
  // One load in total: the two seconds without fill raised no onLoaded, and the return of fill
  // brings a single new video.
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(ShowVideo());
}

TEST_F(AppLovinAdsTest, AnInterstitialReportsItsMomentsInOrder) {
  ASSERT_TRUE(ADSManager::ShowInterstitial("AfterWin"));
  // The close button works at once for an interstitial, and closing it straight away still counts
  // as "watched". Unlike the rewarded video, "ad" comes before the show event here.
  Tap("ad-close");
  EXPECT_THAT(TakeEvents(),
              ElementsAre("video_ads_available success", "ad", "ADS:ShowInterstitial:AfterWin",
                          "video_ads_started start", "purchase", "business",
                          "ADS:ClonedInterstitial:AfterWin", "video_ads_watch watched"));
  RunSeconds(kLoadTime);
  EXPECT_TRUE(ADSManager::AllowShowInterstitial());
}

TEST_F(AppLovinAdsTest, TheBannerKeepsItsStripOnlyWhileItIsShown) {
  ADSManager::DisplayBanner();
  EXPECT_GT(Canvas::bottomInset(), 0);
  ADSManager::HideBanner();
  EXPECT_EQ(Canvas::bottomInset(), 0);
  ADSManager::DestroyBanner();
  // Hiding gives the strip back but destroying is final: a later DisplayBanner creates no banner
  // widget.
  ADSManager::DisplayBanner();
  EXPECT_FALSE(FindWidget("ad-banner"));
}

TEST_F(AppLovinAdsTest, TheConsoleSwitchTakesEveryAdAway) {
  // Ads are already loaded at this point, so the refusals below come from the switch and not from
  // a lack of ads.
  ConsoleVariables::showADS = false;
  ADSManager::DisplayBanner();
  EXPECT_FALSE(ShowVideo());
  EXPECT_FALSE(ADSManager::ShowInterstitial("AfterWin"));
  EXPECT_THAT(VisibleWidgets(), IsEmpty());
}

TEST_F(AppLovinAdsTest, ReportsRevenueAboveZeroWithinThirtyTwoBits) {
  // The first three amounts must produce no event. NaN compares false with everything, so a test
  // for revenue <= 0 would let it through, while a test for revenue > 0 stops it.
  for (const double revenue : {0.0, -1.0, std::numeric_limits<double>::quiet_NaN(), 0.0123, 1e9}) {
    LocalAds::Get().banner().onRevenuePaid.Invoke({"strip", "", "Net", revenue});
  }
  const auto business = [](int amount) {
    return EventParams{{"currency", "USD"},
                       {"amount", amount},
                       {"itemType", "ADS"},
                       {"itemId", "strip"},
                       {"cartType", "Standard"}};
  };
  // The amount is the revenue times 100000: 0.0123 becomes 1230. For 1e9 the product is 1e14, far
  // beyond an int, so it is held at the largest int instead of overflowing.
  EXPECT_THAT(services.EventsNamed("business"),
              ElementsAre(business(1230), business(std::numeric_limits<int>::max())));
  // The purchase event carries the revenue unscaled, as a double.
  EXPECT_EQ(services.EventsNamed("purchase").at(0), (EventParams{{"adUnitIdentifier", "strip"},
                                                                 {"currency", "USD"},
                                                                 {"networkName", "Net"},
                                                                 {"value", 0.0123},
                                                                 {"location", "ZZ"}}));
}

}  // namespace
}  // namespace clamber::apps
