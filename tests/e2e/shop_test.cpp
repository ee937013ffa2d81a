/*
 * Plays the skin shop through its widgets and checks coins, owned skins and card looks after taps
 * and timed waits. SetUp skips to a level; OpenShop then sets the purse to a known sum and opens
 * the shop, so it has to come before a tab or card is tapped. Owned reads the game data while
 * Cards reads what the cards show, and several tests rest on the two differing while a new skin is
 * still being revealed.
 */
#include <set>

#include "common/shop/shop_manager.h"
#include "content/data/game_data.h"
#include "e2e/game_test.h"
#include "gameplay/character/body_mover.h"
#include "platform/render/camera.h"
#include "shell/shop/shop_item_ui.h"
#include "shell/shop/skin_show.h"

namespace clamber {
namespace {

using namespace playtest;
using testing::ElementsAre;
using testing::HasSubstr;
using State = ShopItemUI::State;

constexpr int kShopLevel = 2;
// Covers a whole reveal, which comes roughly 2.2 seconds after the sale.
constexpr float kShowSeconds = 3;
constexpr float kVideoReloadSeconds = 3;

class ShopTest : public GameTest {
 protected:
  void SetUp() override { SkipToLevel(Launch(), kShopLevel); }

  void OpenShop(int coins = 0) {
    // By the end of its walk-in the creature may have found a coin.
    ASSERT_TRUE(game->StepUntil([] { return Driver::state().canInput; }));
    // The extra coin keeps both amounts above zero, since CoinsData refuses to add or remove 0.
    // With 0 held and 0 wanted, 1 is added and 1 removed; with 7 held and 22 wanted, 23 are added
    // and 30 - 22 = 8 removed.
    GameData::hands().AddCoins(coins + 1);
    GameData::hands().RemoveCoins(GameData::hands().totalCoins() - coins);
    game->WaitAndTap("shop");
    game->WaitFor("skin-5");
    game->StepSeconds(0.2F);
  }

  void ShowTab(const char* tab) {
    game->Tap(tab);
    game->StepSeconds(0.6F);
  }

  static std::vector<int> Owned() {
    std::vector<int> ids;
    for (const auto& skin : GameData::shop().config.shopItems) {
      if (GameData::shop().IsUnlocked(skin->id())) ids.push_back(skin->id());
    }
    return ids;
  }

  /// The skins on the cards that have one of those looks.
  static std::vector<int> Cards(const std::set<State>& looks = {State::Locked, State::Unlocked,
                                                                State::Selected}) {
    std::vector<int> ids;
    for (const Ref<ShopItemUI>& card : FindAll<ShopItemUI>()) {
      if (looks.contains(card->currentState())) ids.push_back(card->shopItem()->id());
    }
    return ids;
  }

  static std::string TextOf(const char* widget) { return FindWidget(widget).value().text; }

  // Names come in the fixed order of the list, each followed by a space, so expected strings end
  // in a space and no offers at all give "".
  static std::string Offers() {
    std::string shown;
    for (const std::string name : {"unlock-coins", "unlock-video", "get-coins", "watch-text"}) {
      if (Driver::Sees(name)) shown += name + " ";
    }
    return shown;
  }
};

TEST_F(ShopTest, EachTabHasItsSkinsAndItsOffers) {
  OpenShop();
  EXPECT_THAT(Cards(), ElementsAre(0, 1, 2, 3, 4, 5));
  EXPECT_EQ(Offers(), "unlock-coins unlock-video ");
  ShowTab("tab-epic");
  EXPECT_THAT(Cards(), ElementsAre(10, 11, 12, 13));
  EXPECT_EQ(Offers(), "watch-text ");
  ShowTab("tab-rare");
  EXPECT_THAT(Cards(), ElementsAre(6, 7, 8, 9));
  EXPECT_EQ(Offers(), "unlock-coins get-coins ");

  // The video brings the purse from 0 to 10, half the price of a rare skin, so the tap on the
  // unlock button must change nothing. Neither may the tap on a locked rare card, which would
  // otherwise sell it or open an ad.
  game->Tap("get-coins");
  WatchVideo(*game);
  game->WaitAndTap("unlock-coins");
  game->Tap("skin-6");
  EXPECT_EQ(Driver::state().coins, 10) << "The price is 20";
  EXPECT_THAT(Owned(), ElementsAre(0));
  EXPECT_FALSE(game->StepUntil([] { return Driver::Sees("ad-close"); }, 0.5F));
}

TEST_F(ShopTest, ANewFillReplacesTheRunningOne) {
  OpenShop();
  // No time is stepped between these taps, so the earlier fills are still under way when the rare
  // tab is chosen.
  game->Tap("tab-epic");
  game->Tap("tab-common");
  ShowTab("tab-rare");
  EXPECT_THAT(Cards(), ElementsAre(6, 7, 8, 9));
  EXPECT_THAT(TextOf("unlock-coins"), HasSubstr("20"));
}

TEST_F(ShopTest, APaidSkinIsRevealedOnTheSeventhJumpAndNoSecondSaleStartsMeanwhile) {
  // 22 coins pay for exactly two sales, the first at 10 and the next at 12. The tap at 1.8 seconds
  // falls within the first show and must leave 12; the one after the reveal takes the rest.
  OpenShop(22);
  game->Tap("unlock-coins");
  game->StepSeconds(1.8F);
  game->Tap("unlock-coins");
  EXPECT_EQ(Driver::state().coins, 12);
  EXPECT_THAT(Cards({State::Unlocked}), testing::IsEmpty());

  game->StepSeconds(0.4F);
  EXPECT_THAT(Cards({State::Unlocked}), ElementsAre(Owned().at(1)));
  EXPECT_THAT(TextOf("unlock-coins"), HasSubstr("12"));
  game->StepSeconds(0.7F);
  game->Tap("unlock-coins");
  EXPECT_EQ(Driver::state().coins, 0);
}

TEST_F(ShopTest, QuittingOrLeavingDuringTheShowKeepsTheSkin) {
  OpenShop(10);
  game->Tap("unlock-coins");
  // The coins are gone and the skin is owned before the reveal, so a restart in the middle of the
  // show must find both changes kept.
  Restart();
  EXPECT_EQ(Owned().size(), 2U);
  EXPECT_EQ(GameData::hands().totalCoins(), 0);

  ReachMenu(*game);
  OpenShop();
  game->Tap("unlock-video");
  WatchVideo(*game);
  game->WaitAndTap("exit");
  ReachMenu(*game);
  EXPECT_EQ(Owned().size(), 3U);
  // The coin sale raised the price from 10 to 12, and the skin won by video has not raised it
  // again.
  EXPECT_EQ(GameData::shop().PriceOf(ShopItemType::Common), 12);
}

TEST_F(ShopTest, ChangingTabDuringTheShowChangesNeitherThePrizeNorTheSurprise) {
  OpenShop(22);
  game->Tap("unlock-coins");
  ShowTab("tab-rare");
  game->StepSeconds(kShowSeconds);
  // The prize comes from the common skins, ids 0 to 5, although the rare tab was open when the
  // show ended.
  EXPECT_THAT(Owned(), ElementsAre(0, testing::Lt(6)));
  EXPECT_THAT(Cards({State::Locked}), ElementsAre(6, 7, 8, 9));

  ShowTab("tab-common");
  game->Tap("unlock-coins");
  ShowTab("tab-epic");
  ShowTab("tab-common");
  // Two tab changes have used 1.2 seconds of the second show, so the refilled common tab may show
  // the first prize but must not give away the second. Another 1.2 seconds passes the reveal. Skin
  // 0 is missing from both counts because it is Selected, not Unlocked.
  EXPECT_EQ(Cards({State::Unlocked}).size(), 1U);
  game->StepSeconds(1.2F);
  EXPECT_EQ(Cards({State::Unlocked}).size(), 2U);
}

TEST_F(ShopTest, NoCoinsAreTakenWhenNothingIsLeftToWin) {
  OpenShop(50);
  Driver::Console("UnlockAllSkins");
  game->Tap("unlock-coins");
  EXPECT_EQ(Driver::state().coins, 50);
  ShowTab("tab-rare");
  EXPECT_EQ(Offers(), "");
}

TEST_F(ShopTest, AnEpicSkinTakesItsVideos) {
  OpenShop();
  ShowTab("tab-epic");
  for (const char* count : {"0/2", "1/2"}) {
    game->WaitFor("skin-10");
    EXPECT_EQ(TextOf("skin-10"), count);
    game->Tap("skin-10");
    WatchVideo(*game);
    // The next video has to be loaded before the card can be tapped for it.
    game->StepSeconds(kVideoReloadSeconds);
  }
  EXPECT_THAT(Cards({State::Unlocked}), ElementsAre(10));
  EXPECT_EQ(TextOf("skin-10"), "");
  EXPECT_THAT(testing::PrintToString(game->TakeEvents()),
              testing::ContainsRegex("UnlockSkin_10.*UnlockSkin_10"));
}

TEST_F(ShopTest, TheStageSwapsItsCreatureWholeAndTheSelectedCardLeadsOut) {
  Driver::Console("UnlockAllSkins");
  OpenShop();
  const SkinShow& stage = *FindFirst<SkinShow>();
  game->StepSeconds(2);
  // Held as a Ref so that it turns empty once the stage destroys this creature.
  const Ref<BodyMover> first = stage.bodyMover();
  EXPECT_FALSE(Driver::state().canInput);

  game->Tap("skin-1");
  // Follows the tap on skin 1 at once, so two swaps overlap. A creature left over from either
  // would raise the limb count below.
  game->Tap("skin-2");
  game->StepSeconds(3);
  EXPECT_FALSE(first);
  EXPECT_EQ(FindAll<BallMover>().size(), 2U * kLimbCount) << "The level's and the stage's";
  EXPECT_THAT(Cards({State::Selected}), ElementsAre(2));
  const Vec3 middle = stage.bodyMover()->GetMeanPosition(false);
  EXPECT_NEAR(middle.x, stage.config.target->position().x, 0.5F);
  EXPECT_GT(stage.bodyMover()->headPosition().y - middle.y, 0.4F) << "It stands upright";
  EXPECT_GT(Camera::main()->WorldToViewportPoint(middle).y, 0.6F) << "Above the sheet";

  // The card is already selected, so this second tap leaves the shop instead of choosing a skin.
  game->Tap("skin-2");
  ReachMenu(*game);
  EXPECT_EQ(FindAll<BodyMover>().size(), 1U);
}

}  // namespace
}  // namespace clamber
