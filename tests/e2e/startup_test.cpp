/*
 * Starts the game in different consent settings and checks whether it waits for an answer before
 * the main scene. ReachesMainUnasked steps the game without a tap, so a false result means that
 * something holds it back. Tests that change an asset do so before Launch, which reads the
 * settings.
 */
#include "apps/startup/apps_settings.h"
#include "apps/startup/privacy_canvas.h"
#include "e2e/game_test.h"
#include "platform/assets/data_node.h"

namespace clamber {
namespace {

using playtest::Driver;

class StartupTest : public GameTest {
 protected:
  bool ReachesMainUnasked() {
    return game->StepUntil([] { return Driver::state().scene == "Main"; }, 2);
  }

  std::size_t AttributionStarts() { return game->services().EventsNamed("start").size(); }

  // Follows one player through three runs: no attribution start while the question is open, one
  // after accepting, and one more on the next run. The events outlast Restart, so the last count
  // is 2, not 1.
  void ExpectConsentToBeAskedOnce() {
    EXPECT_FALSE(ReachesMainUnasked());
    EXPECT_EQ(AttributionStarts(), 0);
    Restart();  // Quitting is no answer.

    game->WaitAndTap("accept");
    EXPECT_TRUE(ReachesMainUnasked());
    EXPECT_TRUE(LocalAds::Get().hasUserConsent());
    EXPECT_EQ(AttributionStarts(), 1);
    EXPECT_EQ(FieldKey<int>("SDK", "Is Accepted").value(), 1);

    Restart();
    EXPECT_TRUE(ReachesMainUnasked());
    EXPECT_EQ(AttributionStarts(), 2);
    game->WaitFor("play");
  }
};

TEST_F(StartupTest, AsksForConsentOnce) {
  Launch();
  ExpectConsentToBeAskedOnce();
  EXPECT_TRUE(Driver::Sees("ad-banner"));
}

TEST_F(StartupTest, AsksForConsentOnceWithAdsSwitchedOff) {
  EditAsset("apps_settings.json", R"("integrateADS": true)", R"("integrateADS": false)");
  Launch();
  ExpectConsentToBeAskedOnce();
  EXPECT_FALSE(Driver::Sees("ad-banner"));
}

TEST_F(StartupTest, DoesNotAskWhereConsentDoesNotApply) {
  Launch();
  // Gives the consent state by hand, in place of a player's answer. The game goes on, yet no
  // consent may be recorded.
  LocalAds::Get().onInitialized.Invoke({.consentDialogState = ConsentDialogState::DoesNotApply});
  EXPECT_TRUE(ReachesMainUnasked());
  EXPECT_FALSE(LocalAds::Get().hasUserConsent());
  Restart();
  EXPECT_TRUE(ReachesMainUnasked());
}

TEST_F(StartupTest, BothLinksOpenThePrivacyPolicy) {
  Launch();
  game->WaitAndTap("privacy");
  game->Tap("terms");
  const std::string& policy = apps::AppsSettings::Get().privacyPolicyUrl;
  EXPECT_THAT(game->services().openedUrls, testing::ElementsAre(policy, policy));
  EXPECT_TRUE(Driver::CanTap("accept"));
}

TEST_F(StartupTest, RefusesAnAddressThatIsNotOnTheWeb) {
  EditAsset("apps_settings.json", "https://", "file://");
  // The error comes out of Launch itself and names both the file and the field.
  EXPECT_THAT([this] { Launch(); }, testing::ThrowsMessage<AssetError>(testing::HasSubstr(
                                        "apps_settings.json: privacyPolicyUrl")));
}

}  // namespace
}  // namespace clamber
