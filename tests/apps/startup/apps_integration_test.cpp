/*
 * Checks how AppsIntegration starts the ads and analytics from the AppsSettings asset. AddSettings
 * has to run first, since both ways of starting throw without the asset, and it returns the config
 * so that a test can change switches before the start. The results are read from the facades, the
 * log and the services journal. Restart begins a new run, in which only saved choices carry over.
 */
#include "apps/startup/apps_integration.h"

#include "apps/ads/ads_facade.h"
#include "apps/analytics/events_logger.h"
#include "apps/analytics/firebase_events.h"
#include "apps/startup/apps_settings.h"
#include "platform/ui/canvas.h"
#include "support/app_test.h"
#include "support/logged.h"

namespace clamber::apps {
namespace {

class AppsIntegrationTest : public AppTest {
 protected:
  static AppsSettings::Config& AddSettings() {
    AppsSettings::Config& config = Assets::Add<AppsSettings>("AppsSettings").config;
    config.integrateADS = true;
    config.androidKey = "secret";
    return config;
  }
};

TEST_F(AppsIntegrationTest, NeedsItsSettings) {
  const auto missing = testing::ThrowsMessage<NullReferenceError>(
      testing::StrEq("AppsSettings not found in resource folder!"));
  // The manual and the automatic start must fail with the same message, so neither may skip the
  // missing asset quietly.
  EXPECT_THAT([] { AppsIntegration::Initialize(); }, missing);
  EXPECT_THAT(AppsIntegration::AutoInitialize, missing);
}

TEST_F(AppsIntegrationTest, StartsEverythingOnceWithoutLoggingTheKey) {
  AddSettings();
  AppsIntegration::Initialize();
  // The second start must change nothing: a repeat would show up below as more sinks, a second
  // activation or more log lines.
  AppsIntegration::AutoInitialize();
  // Gives the ads time to start and load, since the next check needs a video that is ready.
  RunSeconds(2);

  EXPECT_TRUE(ADSManager::AllowShowRewardedVideo());
  EXPECT_EQ(EventsLogger::totalLoggers(), 2);
  EXPECT_EQ(services.EventsNamed("fb_mobile_activate_app").size(), 1);
  EXPECT_THAT(LoggedLines(),
              testing::ElementsAre("Events is initialized", "The apps is initialized..."));
  EXPECT_THAT(dataFolder.Read("analytics.jsonl"), testing::Not(testing::HasSubstr("secret")));
}

TEST_F(AppsIntegrationTest, LeavesOutWhatIsSwitchedOff) {
  AppsSettings::Config& config = AddSettings();
  // autoInitialize stops just the automatic start. The explicit Initialize further down still runs
  // and then follows the other switches.
  config.autoInitialize = config.integrateFacebook = config.integrateADS = false;
  config.integrateGameAnalytics = config.debugMode = false;
  AppsIntegration::AutoInitialize();
  EXPECT_FALSE(FirebaseEvents::isInited());

  AppsIntegration::Initialize();
  // Firebase starts although all the switches set above are off, and it leaves no entry in the
  // journal.
  EXPECT_TRUE(FirebaseEvents::isInited());
  EXPECT_FALSE(ADSManager::isInited());
  EXPECT_FALSE(EventsLogger::isHasLoggers());
  EXPECT_THAT(services.events, testing::IsEmpty());
}

TEST_F(AppsIntegrationTest, RemovingAdsLastsAndLeavesRewardedVideos) {
  for (const bool firstRun : {true, false}) {
    // Assets are added again in each pass, because the restart begins a run without them.
    AddSettings();
    AppsIntegration::Initialize();
    RunSeconds(2);
    EXPECT_EQ(ADSManager::DisplayBanner(), firstRun);

    // RemoveADS returns true when it changes something. In the second run the saved removal
    // already holds, so the banner is refused and the call returns false.
    EXPECT_EQ(AppsIntegration::RemoveADS(), firstRun);
    EXPECT_EQ(Canvas::bottomInset(), 0);
    EXPECT_FALSE(ADSManager::AllowShowInterstitial());
    EXPECT_TRUE(ADSManager::AllowShowRewardedVideo());
    Restart();
  }
}

}  // namespace
}  // namespace clamber::apps
