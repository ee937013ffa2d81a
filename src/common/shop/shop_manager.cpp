/*
 * Keeps the saved shop record in step with the catalogue, tied by position: a skin's id is its
 * index in shopItems and in each list of the record. Loading reads the record, adds entries for
 * skins it lacks, and then repairs values out of range. Later changes edit the record in memory
 * and save it as a whole.
 */
#include "common/shop/shop_manager.h"

#include <algorithm>

#include "common/player_data.h"
#include "engine/utilities/saturating_add.h"
#include "platform/storage/save_writer.h"

namespace clamber {
namespace {

constexpr int kSlot = 1;
constexpr int kCommonPriceRise = 2;
constexpr int kRarePriceRise = 4;

}  // namespace

void ShopManager::OnLoad() {
  PlayerData::shopManager = this;
  LoadShopData();
}

void ShopManager::LoadShopData() {
  // Used twice: as the record to start from, and as the source for needs that must be repaired.
  const ShopData firstRun = NewShopData();
  LoadData(kSlot, firstRun);
  // Must come before the repair, which indexes the lists by each catalogue id and so needs them
  // long enough.
  UpdateShopData(_data);
  Repair([&] {
    if (selectedItem() < 0 || selectedItem() >= std::ssize(config.shopItems))
      _data.selectedItem = 0;
    for (std::size_t id = 0; id < config.shopItems.size(); ++id) {
      _data.rewardDone[id] = std::max(_data.rewardDone[id], 0);
      if (_data.rewardNeed[id] < 0) _data.rewardNeed[id] = firstRun.rewardNeed[id];
    }
  });
}

ShopData ShopManager::NewShopData() const {
  ShopData record;
  UpdateShopData(record);
  return record;
}

void ShopManager::UpdateShopData(ShopData& record) const {
  for (std::size_t id = 0; id < config.shopItems.size(); ++id) {
    const ShopItemSO::Config& skin = config.shopItems[id]->config;
    // Ids rise by one, so equality is enough to append: with 3 saved entries and 5 skins, ids 0 to
    // 2 change nothing, while 3 and 4 each add one. Existing entries stay, so a later change to
    // videosToUnlock does not reach a skin already on record.
    if (record.unlocked.size() == id) record.unlocked.push_back(skin.startCount > 0);
    if (record.rewardDone.size() == id) record.rewardDone.push_back(0);
    if (record.rewardNeed.size() == id) record.rewardNeed.push_back(skin.videosToUnlock);
  }
}

const ShopItemSO& ShopManager::selectedSkin() const { return *config.shopItems.at(selectedItem()); }

void ShopManager::Select(int id) {
  _data.selectedItem = id;
  SaveData();
}

void ShopManager::Unlock(int id) {
  _data.unlocked.at(id) = true;
  SaveData();
}

void ShopManager::UnlockAll() {
  _data.unlocked.assign(_data.unlocked.size(), true);
  SaveData();
}

void ShopManager::CountVideo(int id) {
  int& watched = _data.rewardDone.at(id);
  watched = SaturatingAdd(watched, 1);
  if (watched >= _data.rewardNeed.at(id)) _data.unlocked.at(id) = true;
  SaveData();
}

ShopManager::Items ShopManager::ItemsOf(ShopItemType type) const {
  Items items = config.shopItems;
  std::erase_if(items, [type](const auto& skin) { return skin->config.type != type; });
  return items;
}

ShopManager::Items ShopManager::CandidatesOf(ShopItemType type) const {
  Items items = ItemsOf(type);
  std::erase_if(items, [this](const auto& skin) {
    // Goes by the need on record, not the catalogue's, so that it agrees with CountVideo().
    return IsUnlocked(skin->id()) || _data.rewardNeed.at(skin->id()) > 0;
  });
  return items;
}

int ShopManager::PriceOf(ShopItemType type) const {
  if (type == ShopItemType::Common) return _data.priceUnlockCommon;
  if (type == ShopItemType::Rare) return _data.priceUnlockRare;
  throw ArgumentError("Only Common and Rare skins have a price");
}

bool ShopManager::Buy(const ShopItemSO& skin, ICoinsData& coins) {
  // Throws for a type without a price, before anything has changed. The price is kept here because
  // the record's own is raised below: the first Common skin costs 10 and the next 12.
  const int price = PriceOf(skin.config.type);
  if (coins.totalCoins() < price) return false;
  if (skin.config.type == ShopItemType::Common) {
    _data.priceUnlockCommon = SaturatingAdd(price, kCommonPriceRise);
  } else {
    _data.priceUnlockRare = SaturatingAdd(price, kRarePriceRise);
  }
  // The skin is saved first, so that a crash between the two files never costs the player, and the
  // price lands only after it.
  const SaveWriter::InOrder inOrder;
  // This save also carries the raised price set above.
  Unlock(skin.id());
  coins.RemoveCoins(price);
  return true;
}

}  // namespace clamber
