/*
 * Drives a store through buying, selecting and rewarding, and checks the product states, the
 * announcements and what is left after a restart. Open registers plain products named by their
 * index and a store with a fixed name, so a second Open after Restart meets the saved record of
 * the first.
 */
#include "engine/store/store.h"

#include "support/app_test.h"

namespace clamber {
namespace {

using enum ProductStatue;
using testing::ElementsAre;
using testing::Pair;

class PlainProduct final : public Product {
 public:
  void Initialize(Ref<IStore> /*store*/, int productId) override { id = productId; }
  [[nodiscard]] bool AllowReward() const override { return true; }
  [[nodiscard]] bool AllowSelect() const override { return selectable; }
  bool Reward() override { return true; }
  bool Selected() override { return true; }
  bool Deselect() override { return true; }
  bool UpdateState() override { return true; }

  int id = -1;
  bool selectable = true;
};

struct Listener final : Object, IProductUpdated {
  void OnProductUpdated(IProduct& product, ProductStatue statue) override {
    heard.emplace_back(dynamic_cast<PlainProduct&>(product).id, statue);
  }
  std::vector<std::pair<int, ProductStatue>> heard;
};

class StoreTest : public AppTest {
 protected:
  static Store& Open(int products) {
    Store::Config config;
    for (int id = 0; id < products; ++id) {
      config.products.emplace_back(Assets::Add<PlainProduct>(std::to_string(id)));
    }
    return Assets::Add<Store>("store", config);
  }

  static std::vector<ProductStatue> States(const Store& store) {
    std::vector<ProductStatue> states;
    for (int id = 0; id < store.GetTotalProducts(); ++id)
      states.push_back(store.GetProductState(id));
    return states;
  }
};

TEST_F(StoreTest, BuyingSelectsAndIsAnnouncedOnce) {
  Store& store = Open(3);
  Listener listener;
  store.onProductUpdated.Subscribe(listener);
  EXPECT_THAT(States(store), ElementsAre(Selected, ForBuy, ForBuy));

  // Product 2 cannot be selected before it is bought, bought twice, or selected while it already
  // is, and these refusals announce nothing.
  EXPECT_FALSE(store.SelectProduct(2));
  EXPECT_TRUE(store.BuyProduct(2));
  EXPECT_FALSE(store.BuyProduct(2));
  EXPECT_FALSE(store.SelectProduct(2));

  EXPECT_THAT(States(store), ElementsAre(Bought, ForBuy, Selected));
  // The old selection is announced first, and product 2 goes straight to Selected without a Bought
  // in between.
  EXPECT_THAT(listener.heard, ElementsAre(Pair(0, Bought), Pair(2, Selected)));
  EXPECT_THAT(dataFolder.Read("data/Engine.Coin.DataStore.0.json"), testing::HasSubstr("Store.0"));
}

TEST_F(StoreTest, AProductThatRefusesSelectionIsStillSavedAsBought) {
  Store& store = Open(2);
  Assets::Get<PlainProduct>("1").selectable = false;
  EXPECT_TRUE(store.RewardProduct(1));
  Restart();
  // The products made here accept selection again, so the Bought of product 1 comes from the
  // record.
  EXPECT_THAT(States(Open(2)), ElementsAre(Bought, Bought));
}

TEST_F(StoreTest, ARecordFromASmallerCatalogueIsExtended) {
  Open(2).BuyProduct(1);
  Restart();
  Store& store = Open(4);
  // The two saved states are kept and ids 2 and 3 join as ForBuy. Buying 3 shows that the record
  // has room for them.
  EXPECT_THAT(States(store), ElementsAre(Bought, Selected, ForBuy, ForBuy));
  EXPECT_TRUE(store.BuyProduct(3));
}

TEST_F(StoreTest, AnUnknownIdIsLoggedOrRaised) {
  constexpr auto kText = "The id is out of array lenght: ID 2, Array Lenght: 2";
  Store& store = Open(2);
  // With two products the ids are 0 and 1, so 2 is the first one out of range. Looking up and
  // selecting log the error, while buying, rewarding and reading a state throw.
  EXPECT_FALSE(store.GetProduct(2));
  ExpectError(kText);
  EXPECT_FALSE(store.SelectProduct(-1));
  ExpectError("ID -1");
  EXPECT_THAT([&] { store.BuyProduct(2); }, testing::ThrowsMessage<ArgumentOutOfRangeError>(kText));
  EXPECT_THROW(store.RewardProduct(-1), ArgumentOutOfRangeError);
  EXPECT_THROW((void)store.GetProductState(2), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace clamber
