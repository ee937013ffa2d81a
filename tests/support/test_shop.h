#pragma once

#include <string>
#include <vector>

#include "common/shop/shop_manager.h"

namespace clamber {

/// The run's shop, with a doll balance and these skins, which get their ids here.
inline ShopManager& AddShop(std::vector<ShopItemSO::Config> skins) {
  ShopManager::Config shop{.dollsData =
                               CurrencyCoinsData::Add({.type = CurrencyType::Doll}, {.idData = 2})};
  for (ShopItemSO::Config& skin : skins) {
    skin.id = static_cast<int>(shop.shopItems.size());
    shop.shopItems.emplace_back(Assets::Add<ShopItemSO>("skin" + std::to_string(skin.id), skin));
  }
  return Assets::Add<ShopManager>("shop", shop);
}

}  // namespace clamber
