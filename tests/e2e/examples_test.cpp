/*
 * Starts the example scenes in place of the game and plays the engine, store and ads scenes from
 * their home screen. Widgets are tapped by name, while objects in the scene and the ad simulator's
 * buttons are touched at screen positions. Results are read from the engine's own state, from the
 * recent log and from the events that were sent.
 */
#include "examples/examples.h"

#include <algorithm>
#include <map>

#include "e2e/game_test.h"
#include "engine/cameras/virtual_cameras_manager.h"
#include "engine/coins/coins.h"
#include "engine/store/store.h"
#include "gameplay/flow/game_manager.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/ui/input_field.h"
#include "shell/store/product_view.h"
#include "shell/store/store_view_panel.h"

namespace clamber {
namespace {

using playtest::Driver;
using testing::ContainsRegex;

// The buttons of the ad simulator, which are not widgets.
constexpr Vec2 kAdClose{505, 925};
constexpr Vec2 kAdCompleted{295, 925};

// Long enough for a random purchase to finish. One that is followed below is still undecided after
// 8 hops of 0.52 seconds, 4.16 in all, and is done a second later.
constexpr float kPurchaseSeconds = 4.8F;

class ExamplesTest : public GameTest {
 protected:
  void SetUp() override {
    Launch({.start = [](const GameOptions&) { examples::StartExamples(); }});
  }

  // Touches a point instead of a widget. The finger stays down for two frames, and three more pass
  // after it lifts, so that the scene can respond before the test goes on.
  void Touch(Vec2 point) {
    game->Step(2);
    game->TouchDown(point);
    game->Step(2);
    game->TouchUp();
    game->Step(3);
  }

  // The point is projected through the main camera as it stands now, so it is out of date once the
  // camera moves.
  static Vec2 OnScreen(const char* object) {
    return Camera::main()->WorldToScreenPoint(Scenes::top().FindChild(object)->position());
  }

  /// Starts the level and drags from the middle of the ground onto that disc.
  void PlayTo(const char* goal) {
    game->WaitAndTap("start");
    // The wait comes before any position is taken, since the drag below needs the points as seen
    // by the camera of the started level.
    game->StepSeconds(1.2F);
    EXPECT_EQ(ActiveView(), "OnStart");
    game->TouchDown(OnScreen("Ground"));
    game->Step();
    game->TouchMove(OnScreen(goal));
    game->Step(2);
    game->TouchUp();
    game->Step();
  }

  static std::string ActiveView() { return VirtualCamera::active()->gameObject().name(); }

  // Counts the recent entries whose whole text is equal to this; a line that merely contains it
  // does not count.
  static int Logged(std::string_view text) {
    return static_cast<int>(
        std::count_if(Log::recent().begin(), Log::recent().end(),
                      [text](const LogEntry& line) { return line.text == text; }));
  }

  /// The ids of the products that are highlighted.
  static std::vector<int> Hovered() {
    std::vector<int> ids;
    for (const Ref<ProductView>& view : FindAll<ProductView>()) {
      if (view->config.hover->activeSelf()) ids.push_back(view->productId());
    }
    return ids;
  }

  // Puts the events into one text, so that a regular expression can check their order as well as
  // their presence.
  std::string Events() { return testing::PrintToString(game->TakeEvents()); }
};

TEST_F(ExamplesTest, TheEngineSceneIsWonAndLostByDragging) {
  game->WaitAndTap("engine");
  const int coins = Coins().totalCoins();
  PlayTo("Win");
  EXPECT_TRUE(GameManager::isCompleted());
  EXPECT_EQ(Coins().totalCoins(), coins + 1000);
  EXPECT_EQ(game->services().vibrations.size(), 1U);

  game->Tap("restart");
  PlayTo("Lose");
  EXPECT_TRUE(GameManager::isFailed());
  // The win added 1000 and the loss took 500 of it back. Each change logged its own line, hence
  // the two below.
  EXPECT_EQ(Coins().totalCoins(), coins + 500);
  EXPECT_EQ(ActiveView(), "OnLose");
  EXPECT_EQ(Logged("Coins is updated..."), 2);

  game->Tap("restart");
  game->WaitAndTap("vibration");
  PlayTo("Win");
  // Still only the vibration of the first win: the button switched it off before the second.
  EXPECT_EQ(game->services().vibrations.size(), 1U);
}

TEST_F(ExamplesTest, TheEngineSceneLogsEventsAndOnlyThoseTouchesThatPassTheGate) {
  game->WaitAndTap("engine");
  game->WaitAndTap("execute");
  EXPECT_EQ(Logged("Is Executed..."), 1);

  Touch(OnScreen("Ground"));
  game->Tap("start");
  Touch(OnScreen("Ground"));
  // The ground was touched once before the start and once after it, and just one of the two got
  // through.
  EXPECT_EQ(Logged("Is clicked..."), 1);
  EXPECT_EQ(Logged("Ground (BoxCollider)"), 1);

  game->Tap("exit");
  EXPECT_EQ(Scenes::activeName(), examples::kHomeScene);
}

TEST_F(ExamplesTest, ARandomPurchaseBuysAndSelectsTheProductThatItEndsOn) {
  game->WaitAndTap("store");
  game->WaitAndTap("open");
  game->Tap("tab-rows");
  ASSERT_EQ(FindAll<ProductView>().size(), 6U) << "One page at a time";

  game->Tap("random");
  // The second tap comes while the first purchase is still running and must not start another, so
  // a single product is highlighted at each look below.
  game->Tap("random");
  int hovered = 0;
  for (int hop = 0; hop < 8; ++hop) {
    game->StepSeconds(0.52F);
    ASSERT_THAT(Hovered(), testing::ElementsAre(testing::Ne(0))) << "The first is owned already";
    hovered = Hovered().front();
  }
  const Store& store = Assets::Get<Store>("Store");
  // Nothing is bought while the highlight still hops about; only the product that it rests on at
  // the end is.
  EXPECT_EQ(store.GetIDSelectedProduct(), 0);
  game->StepSeconds(1);
  EXPECT_EQ(store.GetIDSelectedProduct(), hovered);

  game->Tap("tab-tiles");
  game->Tap("product-0");
  std::map<ProductStatue, int> looks;
  for (const Ref<ProductView>& view : FindAll<ProductView>()) ++looks[view->statue()];
  EXPECT_EQ(store.GetIDSelectedProduct(), 0);
  // Two products are owned by now, but the selected one has a look of its own, so only the other
  // counts as bought.
  EXPECT_EQ(looks[ProductStatue::Bought], 1);
  EXPECT_EQ(looks[ProductStatue::ForBuy], 4);

  game->Tap("close");
  EXPECT_FALSE(Driver::Sees("product-0"));
}

TEST_F(ExamplesTest, ARandomPurchaseThatBuysNothingLeavesTheStoreAsItWas) {
  game->WaitAndTap("store");
  game->WaitAndTap("open");
  game->Tap("random");
  game->StepSeconds(1);
  game->Tap("close");
  game->WaitAndTap("open");
  EXPECT_THAT(Hovered(), testing::IsEmpty());
  // The purchase was cut off by closing the store. Waiting out its full length shows that it does
  // not finish later on.
  game->StepSeconds(kPurchaseSeconds);
  const Store& store = Assets::Get<Store>("Store");
  EXPECT_EQ(store.GetIDSelectedProduct(), 0);

  // One purchase for each product but the first, which is owned from the beginning, leaves nothing
  // for sale.
  for (int purchase = 1; purchase < store.GetTotalProducts(); ++purchase) {
    game->Tap("random");
    game->StepSeconds(kPurchaseSeconds);
  }
  const StoreViewPanel& page = *FindFirst<StoreViewPanel>();
  ASSERT_THAT(page.GetProductViewForBuy(), testing::IsEmpty());
  game->Tap("random");
  EXPECT_FALSE(page.isRandoming()) << "Nothing is for sale";
}

TEST_F(ExamplesTest, TheAdsSceneShowsSimulatedAdsAndSendsWhatIsInItsField) {
  game->WaitAndTap("ads");
  game->WaitAndTap("video");
  // The open video holds the game's time still until it is closed.
  EXPECT_EQ(Time::scale(), 0);
  Touch(kAdClose);
  EXPECT_EQ(FindFirst<InputField>()->text(), "MyEvent");

  // The first video was closed early. This one is ended with the other button, which reports it as
  // completed.
  game->Tap("video");
  Touch(kAdCompleted);
  game->Tap("interstitial");
  // The interstitial keeps touches from the scene's buttons, so it has to be closed before an
  // event can be sent.
  EXPECT_FALSE(Driver::CanTap("send-event"));
  Touch(kAdClose);
  game->Tap("send-event");
  game->Tap("send-progress");
  EXPECT_THAT(Events(), ContainsRegex("OnCompletedRewardedVideo.*Complete.*Tutorial"));
}

TEST_F(ExamplesTest, TheAdsSceneCountsItsLevelsAcrossARestart) {
  for (const std::string level : {"Level_0", "Level_1"}) {
    game->WaitAndTap("ads");
    for (const char* button : {"start", "lose", "win"}) {
      game->WaitAndTap(button);
      // Closes the ad that the button brought up, so that the next button can be reached.
      Touch(kAdClose);
    }
    EXPECT_THAT(Events(),
                ContainsRegex("Start.*" + level + ".*Fail.*" + level + ".*Complete.*" + level));
    // The second pass expects Level_1 from a newly started game, so the count must have been saved
    // before this.
    Restart();
  }
}

}  // namespace
}  // namespace clamber
