/*
 * Checks buying, videos and selection in ShopManager, and how it repairs a saved record that
 * doesn't fit the catalogue. Open builds five skins; a test that needs a saved state writes
 * ShopData1.json before calling it, because the record is read when the shop opens.
 */
#include <nlohmann/json.hpp>

#include "support/app_test.h"
#include "support/test_shop.h"

namespace clamber {
namespace {

using testing::ElementsAre;

class ShopManagerTest : public AppTest {
 protected:
  static ShopManager& Open() {
    // Indices matter below: 0 and 3 are unlocked from the start, 1 and 2 are locked, and 4 needs
    // two videos.
    return AddShop({{.startCount = 1},
                    {},
                    {.type = ShopItemType::Rare},
                    {.type = ShopItemType::Rare, .startCount = 1},
                    {.type = ShopItemType::Epic, .videosToUnlock = 2}});
  }
};

TEST_F(ShopManagerTest, APurchaseRaisesItsTabsPriceAndEverythingIsSaved) {
  ShopManager& shop = Open();
  auto& coins = Assets::Add<CoinsData>("coins", {.initCoins = 29});
  // The rare skin costs 20, which leaves 9 of 29 coins and raises the rare price to 24. The common
  // price stays at 10, so the next purchase fails by one coin.
  EXPECT_TRUE(shop.Buy(*shop.config.shopItems[2], coins));
  EXPECT_FALSE(shop.Buy(*shop.config.shopItems[1], coins));
  shop.CountVideo(4);
  shop.Select(2);

  EXPECT_EQ(coins.totalCoins(), 9);
  // Both sides are parsed, so key order and spacing don't matter, but a missing or extra field
  // fails.
  EXPECT_EQ(nlohmann::json::parse(dataFolder.Read("data/ShopData1.json")), R"({"1": {
      "unlocked": [true, false, true, true, false], "selectedItem": 2,
      "priceUnlockCommon": 10, "priceUnlockRare": 24,
      "rewardDone": [0, 0, 0, 0, 1], "rewardNeed": [0, 0, 0, 0, 2]}})"_json);
}

TEST_F(ShopManagerTest, ARecordFromASmallerCatalogueIsExtendedInAllThreeLists) {
  // The lists have different lengths on purpose, since each has to be filled up to five by itself.
  // Saved values stay, and new places take the catalogue's defaults, such as true for skin 3 and a
  // need of 2 for skin 4.
  dataFolder.Write("data/ShopData1.json", R"({"1": {"unlocked": [true, true], "selectedItem": 1,
      "rewardDone": [0, 3, 1], "rewardNeed": [0]}})");
  const ShopData& record = Open().shopData();
  EXPECT_THAT(record.unlocked, ElementsAre(true, true, false, true, false));
  EXPECT_THAT(record.rewardDone, ElementsAre(0, 3, 1, 0, 0));
  EXPECT_THAT(record.rewardNeed, ElementsAre(0, 0, 0, 0, 2));
  EXPECT_EQ(record.selectedItem, 1);
}

TEST_F(ShopManagerTest, AVideoUnlocksASkinWhoseSavedCountIsPastItsNeed) {
  dataFolder.Write("data/ShopData1.json", R"({"1": {"rewardDone": [0, 0, 0, 0, 2]}})");
  ShopManager& shop = Open();
  EXPECT_FALSE(shop.IsUnlocked(4));
  // Loading alone doesn't unlock the skin, though 2 of 2 videos are saved. This one makes it 3, so
  // a check for an exact match with the need would miss it.
  shop.CountVideo(4);
  EXPECT_TRUE(shop.IsUnlocked(4));
}

TEST_F(ShopManagerTest, ASelectionOutOfRangeFallsBackToTheFirstSkin) {
  // 5 is one past the last index. The saved rare price of 28 must survive, so a bad selection
  // doesn't discard the rest of the record.
  for (const std::string selection : {"5", "-1"}) {
    Restart();
    dataFolder.Write("data/ShopData1.json",
                     R"({"1": {"priceUnlockRare": 28, "selectedItem": )" + selection + "}}");
    const ShopManager& shop = Open();
    EXPECT_EQ(shop.selectedSkin().id(), 0);
    EXPECT_EQ(shop.PriceOf(ShopItemType::Rare), 28);
  }
}

}  // namespace
}  // namespace clamber
