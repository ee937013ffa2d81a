/*
 * Plays short shafts by touch and checks the panels, buttons and hints around a level, along with
 * the coins, events and advertising moments that they leave behind. The obstacle in the shaft
 * decides which panel a climb ends at: lava leads to the revive offer, a pit to the lose panel,
 * and a clear shaft to the win panel. Most checks read the driver's state or the journal of
 * services, so a tap has to be followed by enough steps for its effect to show.
 */
#include <algorithm>

#include <fmt/core.h>

#include "apps/ads/ads_manager.h"
#include "common/player_data.h"
#include "e2e/game_test.h"
#include "platform/scene/scene.h"
#include "platform/ui/joystick.h"
#include "playtest/course.h"

namespace clamber {
namespace {

using playtest::Driver;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class MainPanelsTest : public GameTest {
 protected:
  /// Every level is a short shaft without coins, with an `obstacle` of that size halfway up.
  Driver& LaunchShaft(const std::string& obstacle = {}, Vec2 size = {}) {
    playtest::Course course({{6, 4}, {6, 26}});
    if (!obstacle.empty()) course.Add(obstacle, {6, 16}, size);
    // The level lies in the data folder beside the saves, so it is still there after a restart of
    // the game.
    return Launch({.levelFile = dataFolder.Write("shaft.tmx", course.ToText())});
  }

  void LaunchDeadlyShaft() { LaunchShaft("lava", {1, 1.5F}); }

  void ClimbUntil(std::string_view widget) {
    // Starts from the menu and holds the stick up until the widget appears. The stick is let go
    // before the wait, so it is no longer held when the test taps.
    StartPlaying(*game);
    game->Stick({0, 1});
    ASSERT_TRUE(game->StepUntil([widget] { return Driver::Sees(widget); })) << widget;
    game->StickOff();
    game->WaitFor(widget);
  }

  void TapAndReachMenu(std::string_view widget) {
    game->Tap(widget);
    ReachMenu(*game);
  }

  void WatchVideoFor(std::string_view widget) {
    game->WaitAndTap(widget);
    WatchVideo(*game);
  }

  /// Whether any analytics event so far mentions that.
  bool Reported(std::string_view text) {
    const auto& events = game->services().events;
    // Looks for the text anywhere in an event, its parameters included, and over all events so
    // far. A match from an earlier part of the test counts too.
    return std::any_of(events.begin(), events.end(), [text](const JournalEntry& entry) {
      return entry.ToString().find(text) != std::string::npos;
    });
  }

  std::size_t LevelsFinished() { return game->services().EventsNamed("level_finish").size(); }

  /// The moments that the interstitial rules have counted, one word for each.
  static std::string AdMoments() {
    std::string moments;
    // The words follow the order of the rules, not of time: a restart and then a loss read
    // "AfterLose AfterRestart ". A rule that has counted two events gives its word twice, and each
    // word ends in a space.
    for (const apps::InterAds& rule : PlayerData::adsManager->config.interAds) {
      for (int i = 0; i < rule.eventsDone; ++i) moments.append(NameOf(rule.adsEvent)).append(" ");
    }
    return moments;
  }

  static std::string TextOf(std::string_view widget) { return FindWidget(widget).value().text; }
  static bool IsWhole() {
    const auto body = Driver::state().body.value();
    return body.alive && std::all_of(body.limbs.begin(), body.limbs.end(),
                                     [](const auto& limb) { return limb.alive; });
  }
};

TEST_F(MainPanelsTest, OnlyTheFirstWinLeadsThroughRateUs) {
  LaunchShaft();
  ClimbUntil("next");
  EXPECT_EQ(TextOf("dolls"), "1");
  game->Tap("next");
  game->WaitAndTap("star-5");
  TapAndReachMenu("rate-now");
  EXPECT_EQ(game->services().openedUrls.size(), 1);
  EXPECT_TRUE(Reported("RateUs:5"));
  // The first win goes through the rating and counts no moment for an interstitial. The second
  // goes straight from "next" to the menu and counts one.
  EXPECT_EQ(AdMoments(), "");

  ClimbUntil("next");
  TapAndReachMenu("next");
  EXPECT_EQ(AdMoments(), "AfterWin ");
  EXPECT_EQ(Driver::state().playerLevel, 3);
}

TEST_F(MainPanelsTest, EachModalPanelDimsAndCoversAllBehindIt) {
  struct Case {
    std::string obstacle;
    Vec2 size;
    std::vector<std::string> panels;  ///< Each one's button, reached by tapping the one before.
  };
  // The order matters, because saves carry over between the cases. Only a first win leads on to
  // the stars, and the two cases before it end without a win.
  const std::vector<Case> cases{{"lava", {1, 1.5F}, {"revive-video"}},
                                {"pit", {4, 3}, {"retry"}},
                                {"", {}, {"next", "star-5"}}};
  for (const Case& level : cases) {
    SCOPED_TRACE(level.panels.front());
    LaunchShaft(level.obstacle, level.size);
    // Settings is a modal panel as well, and checking it in one of the cases is enough. The second
    // tap closes it, so that the climb can begin.
    if (level.obstacle.empty()) {
      ReachMenu(*game);
      game->Tap("settings");
      game->StepSeconds(0.5F);
      ExpectAModalOverAll();
      EXPECT_FALSE(Driver::CanTap("play"));
      game->Tap("settings");
    }
    ClimbUntil(level.panels.front());
    for (std::size_t i = 0; i < level.panels.size(); ++i) {
      // The climb has already brought up the first panel; from the second on, the button of the
      // one before opens it.
      if (i > 0) game->Tap(level.panels[i - 1]);
      game->WaitFor(level.panels[i]);
      ExpectAModalOverAll();
      EXPECT_FALSE(Driver::CanTap("restart"));
      EXPECT_FALSE(Driver::CanTap("give-up"));
    }
  }
}

TEST_F(MainPanelsTest, ADeathWithoutCoinsOffersOnlyTheVideoWhichRevives) {
  LaunchDeadlyShaft();
  ClimbUntil("revive-video");
  EXPECT_FALSE(Driver::Sees("revive-coins"));
  // While a revive is on offer, the level does not count as failed yet.
  EXPECT_FALSE(Driver::state().failed);

  game->Tap("revive-video");
  // Closing the video early must neither revive the body nor use up the offer.
  game->WaitAndTap("ad-close");
  game->StepSeconds(2);
  EXPECT_TRUE(Driver::CanTap("revive-video")) << "closed early";

  WatchVideoFor("revive-video");
  EXPECT_TRUE(game->StepUntil(IsWhole, 5));
  EXPECT_FALSE(Driver::Sees("revive-video"));
}

TEST_F(MainPanelsTest, AReviveForCoinsCostsWhatItsButtonSays) {
  LaunchDeadlyShaft();
  ReachMenu(*game);
  // The video supplies the coins without which the paid revive is not offered.
  WatchVideoFor("get-coins");
  ClimbUntil("revive-coins");
  // Read before the tap, as the button goes away with its panel. If 10 coins became 6, it would
  // have to say "Revive 4".
  const std::string offer = TextOf("revive-coins");
  const int before = Driver::state().coins;

  game->Tap("revive-coins");
  EXPECT_TRUE(game->StepUntil(IsWhole, 5));
  EXPECT_EQ(offer, fmt::format("Revive {}", before - Driver::state().coins));
  EXPECT_TRUE(Reported("ReviveForCoins"));
}

TEST_F(MainPanelsTest, RestartKeepsTheLevelOpenAndGivingUpFailsIt) {
  StartPlaying(LaunchShaft());
  TapAndReachMenu("restart");
  EXPECT_TRUE(Reported("RestartLevel_NoCoins"));
  EXPECT_EQ(AdMoments(), "AfterRestart ");
  // A restart is no result, so no finish is reported; giving up reports one, as a loss, and the
  // player stays on level 1.
  EXPECT_EQ(LevelsFinished(), 0);

  StartPlaying(*game);
  TapAndReachMenu("give-up");
  EXPECT_EQ(AdMoments(), "AfterLose AfterRestart ");
  ASSERT_EQ(LevelsFinished(), 1);
  EXPECT_THAT(game->services().EventsNamed("level_finish")[0],
              Contains(EventParam{"result", "lose"}));
  EXPECT_EQ(Driver::state().playerLevel, 1);
}

TEST_F(MainPanelsTest, SkippingAdvancesWithoutADollAndIsOfferedInPlayFromLevelTwo) {
  StartPlaying(Launch());
  // Just past the five seconds after which a later level offers the skip, to show that level 1
  // does not offer it in play.
  game->StepSeconds(5.1F);
  EXPECT_FALSE(Driver::Sees("skip"));

  TapAndReachMenu("restart");
  WatchVideoFor("skip");
  StartPlaying(*game);
  EXPECT_EQ(TextOf("level"), "Level 2");
  EXPECT_FALSE(Driver::Sees("skip")) << "not before five seconds";

  // Waits in play until the offer appears. Two skips lead from level 1 to level 3, with no doll
  // won and no finish reported.
  WatchVideoFor("skip");
  ReachMenu(*game);
  EXPECT_EQ(Driver::state().playerLevel, 3);
  EXPECT_EQ(Driver::state().dolls, 0);
  EXPECT_EQ(LevelsFinished(), 0);
}

TEST_F(MainPanelsTest, TheLosePanelRetriesOrSkips) {
  LaunchShaft("pit", {4, 3});
  ClimbUntil("retry");
  TapAndReachMenu("retry");
  EXPECT_EQ(AdMoments(), "AfterLose ");
  EXPECT_EQ(Driver::state().playerLevel, 1);

  // The second loss is left by a video, so the count of moments stays at the one from the first.
  ClimbUntil("retry");
  WatchVideoFor("skip");
  ReachMenu(*game);
  EXPECT_EQ(Driver::state().playerLevel, 2);
  EXPECT_EQ(AdMoments(), "AfterLose ") << "The video stands in for an interstitial";
}

TEST_F(MainPanelsTest, TheThreeSettingsTakeEffectAndOutlastARestart) {
  ReachMenu(Launch());
  game->Tap("settings");
  EXPECT_FALSE(Driver::CanTap("play"));
  // A button is named after the present state, so tapping "sound-on" turns the sound off.
  // Switching vibration off must not itself vibrate.
  for (const char* widget : {"sound-on", "joystick-off", "vibration-on"}) game->Tap(widget);
  EXPECT_THAT(game->services().vibrations, IsEmpty());

  Restart();
  ReachMenu(*game);
  game->Tap("settings");
  EXPECT_TRUE(Driver::Sees("sound-off"));
  // Switching it back on answers with a single pop, which also shows that the setting was off
  // after the restart.
  game->Tap("vibration-off");
  EXPECT_THAT(game->services().vibrations, ElementsAre(VibrationPattern::Pop));

  game->Tap("settings");
  StartPlaying(*game);
  EXPECT_EQ(ShownJoystick()->config.kind, JoystickKind::Fixed);
}

TEST_F(MainPanelsTest, TheTouchThatStartsTheLevelGoesOnToSteer) {
  ReachMenu(LaunchShaft());
  // The finger stays down from the menu into the level. Moving it up by 100 must then steer
  // without a new touch.
  game->TouchDown({270, 300});
  ASSERT_TRUE(game->StepUntil([] { return Driver::state().canInput; }));
  game->Step(3);
  const float height = Driver::state().body.value().position.y;
  game->TouchMove({270, 400});
  game->StepSeconds(2);
  EXPECT_GT(Driver::state().body.value().position.y, height + 2);
}

TEST_F(MainPanelsTest, TheHintsPointTheWayUntilThePlayerSteers) {
  StartPlaying(LaunchShaft());
  // Both hints must be there after 3.2 s without steering. The shaft goes straight up, so the hand
  // has to point up, and a few steps of steering hide both.
  game->StepSeconds(3.2F);
  EXPECT_TRUE(Driver::Sees("tutorial-text"));
  const GameObject& hand = *Scenes::top().FindChild("tutorial-hand");
  EXPECT_TRUE(hand.activeInHierarchy());
  EXPECT_GT(hand.right().y, 0.9F);

  game->Stick({0, 1});
  game->Step(5);
  EXPECT_FALSE(Driver::Sees("tutorial-text") || hand.activeInHierarchy());
}

}  // namespace
}  // namespace clamber
