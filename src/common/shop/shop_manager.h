// The skin catalogue with what the player owns of it, and the doll balance. Both modes spawn the
// selected skin, so this is an asset of the whole run; it registers itself in PlayerData. Every
// change is saved at once.
#pragma once

#include <string_view>
#include <vector>

#include "common/shop/shop_item.h"
#include "engine/coins/currency_coins_data.h"
#include "engine/saving/saved_asset.h"

namespace clamber {

/// The lists are indexed by skin id.
struct ShopData {
  static constexpr std::string_view kTypeName = "ShopData";
  static constexpr std::string_view kKeyPrefix{};

  std::vector<bool> unlocked;
  int selectedItem = 0;
  int priceUnlockCommon = 10;
  int priceUnlockRare = 20;
  std::vector<int> rewardDone;  ///< Videos watched.
  std::vector<int> rewardNeed;  ///< Videos needed, as the catalogue had it when first seen.

  void Serialize(Archive& archive) {
    archive.Field("unlocked", unlocked);
    archive.Field("selectedItem", selectedItem);
    archive.Field("priceUnlockCommon", priceUnlockCommon, 1);
    archive.Field("priceUnlockRare", priceUnlockRare, 1);
    archive.Field("rewardDone", rewardDone);
    archive.Field("rewardNeed", rewardNeed);
  }
};

class ShopManager final : public SavedAsset<ShopData> {
 public:
  using Items = std::vector<Ref<ShopItemSO>>;

  struct Config {
    Items shopItems;  ///< In order of id.
    Ref<CurrencyCoinsData> dollsData;
  } config;

  [[nodiscard]] const ShopData& shopData() const { return _data; }
  [[nodiscard]] CurrencyCoinsData& dollsData() const { return *config.dollsData; }

  [[nodiscard]] int selectedItem() const { return _data.selectedItem; }
  [[nodiscard]] const ShopItemSO& selectedSkin() const;
  void Select(int id);

  [[nodiscard]] bool IsUnlocked(int id) const { return _data.unlocked.at(id); }
  void Unlock(int id);
  void UnlockAll();
  /// Counts a video watched for that skin. The last one needed unlocks it.
  void CountVideo(int id);

  /// The skins of a tab, in catalogue order.
  [[nodiscard]] Items ItemsOf(ShopItemType type) const;
  /// Those that a random unlock can give: locked, and not won by videos.
  [[nodiscard]] Items CandidatesOf(ShopItemType type) const;

  /// The coins that a random unlock costs now. Only Common and Rare skins have a price.
  [[nodiscard]] int PriceOf(ShopItemType type) const;
  /// Unlocks a skin for its tab's price, which then rises. False if `coins` has too few.
  bool Buy(const ShopItemSO& skin, ICoinsData& coins);

 private:
  void OnLoad() override;

  void LoadShopData();
  [[nodiscard]] ShopData NewShopData() const;
  /// Gives the lists of `record` a first-run entry for each skin that they lack.
  void UpdateShopData(ShopData& record) const;
};

}  // namespace clamber
