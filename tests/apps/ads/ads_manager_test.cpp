/*
 * Drives the interstitial rules of AdsManager against a fake ad source and checks what is shown,
 * saved and logged. Open sets a fixed player level, adds the manager and binds the fake; Report
 * then sends moments through PlayerData::adsManager, so Open has to come first in a run. Pass
 * moves the clock between reports, because a rule needs its count, the spacing since the last ad
 * and an available ad together.
 */
#include "apps/ads/ads_manager.h"

#include "common/levels/levels_data.h"
#include "common/player_data.h"
#include "engine/injection/di_container.h"
#include "platform/scene/scene.h"
#include "platform/storage/preferences.h"
#include "support/app_test.h"
#include "support/fake_ads.h"
#include "support/logged.h"

namespace clamber::apps {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum AdsEvent;

struct FixedLevel final : Component, ILevelsData {
  // The player level that Open hands to Add, returned by playerLevel().
  int config = 1;

  int playerLevel() const override { return config; }
  int idLevel() const override { return 0; }
  bool isTestingMode() const override { return false; }
  int indexTestLevel() const override { return 0; }
  void LevelFailed() override {}
  void LevelCompleted() override {}
  void LoadPreviousLevel() override {}
};

class AdsManagerTest : public AppTest {
 protected:
  /// Every second win and every third loss.
  FakeAds& Open(int playerLevel, bool checksReadiness = false) {
    GameObject& root = CreateObject("Ads");
    DIContainer::RegisterAsSingle<ILevelsData>(root.Add<FixedLevel>(playerLevel));
    root.Add<AdsManager>({.debugMode = checksReadiness,
                          .forceLoadAds = checksReadiness,
                          .interAds = {{AfterWin, 2}, {AfterLose, 3}}});
    return FakeAds::Bind();
  }

  void Pass(int seconds) { RunFrames(seconds * 10, 0.1F); }

  static void Report(std::initializer_list<AdsEvent> moments) {
    for (const AdsEvent moment : moments) PlayerData::adsManager->AdsEventDone(moment);
  }
};

TEST_F(AdsManagerTest, ARuleThatCannotShowStaysDue) {
  FakeAds& ads = Open(5);
  Pass(30);
  Report({AfterWin, AfterLose, AfterRestart, AfterLose});
  EXPECT_THAT(ads.shown, IsEmpty());
  Report({AfterWin});
  EXPECT_THAT(ads.shown, ElementsAre("AfterWin"));

  // The third loss falls due 24 seconds after the shown ad and is refused; two seconds later the
  // spacing is met, but no ad is available. Neither refusal resets the count, so the next loss
  // shows its ad at once.
  Pass(24);
  Report({AfterLose});
  Pass(2);
  ads.available = false;
  Report({AfterLose});
  EXPECT_EQ(ads.shown.size(), 1) << "Too soon, and then no ad";

  ads.available = true;
  Report({AfterWin, AfterLose});
  EXPECT_THAT(ads.shown, ElementsAre("AfterWin", "AfterLose"));
}

TEST_F(AdsManagerTest, CountsSurviveARestartAndTheSpacingStartsAgain) {
  const FakeAds& newcomers = Open(1);
  Pass(100);
  Report({AfterWin, AfterWin, AfterLose});
  EXPECT_THAT(newcomers.shown, IsEmpty());

  // The first run's wins and loss were counted although level 1 showed nothing. Now the loss count
  // goes from 1 to 2, still below three, while the win shows at 26 seconds and puts its count back
  // to 0.
  Restart();
  const FakeAds& ads = Open(2);
  Pass(24);
  Report({AfterLose});
  Pass(2);
  Report({AfterWin});
  EXPECT_THAT(ads.shown, ElementsAre("AfterWin"));
  EXPECT_EQ(Preferences::GetInt("interAds0"), 0);
  EXPECT_EQ(Preferences::GetInt("interAds1"), 2);
}

TEST_F(AdsManagerTest, KeepsAskingUntilBothKindsAreReady) {
  FakeAds& ads = Open(1, true);
  ads.available = false;
  // Ends between two checks: nothing is ready through second 3, then one kind is found at second 4
  // and the other at second 5.
  RunSeconds(3.5F);
  ads.available = true;
  RunSeconds(6);
  EXPECT_THAT(LoggedLines(), ElementsAre("SDK Itined after 0 sec", "Reward ready after 4 sec",
                                         "Inter ready after 5 sec", "All ADS ready after 6 sec"));
}

}  // namespace
}  // namespace clamber::apps
