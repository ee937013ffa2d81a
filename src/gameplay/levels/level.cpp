#include "gameplay/levels/level.h"

#include "common/levels/levels_data.h"
#include "common/player_data.h"
#include "engine/injection/di_container.h"
#include "gameplay/items/item.h"
#include "platform/storage/preferences.h"

namespace clamber {
namespace {

std::string CoinKey(std::size_t index) { return "coinsCollected" + std::to_string(index); }

}  // namespace

void Level::OnStart() {
  _levelCoins = FindAll<Item>();
  std::erase_if(_levelCoins, [](const Ref<Item>& item) { return item->type() != ItemType::Coin; });

  const int playerLevel = DIContainer::GetAsSingle<ILevelsData>()->playerLevel();
  const bool isRetry = playerLevel == PlayerData::lastPlayerLevel();
  for (std::size_t i = 0; i < _levelCoins.size(); ++i) {
    if (Preferences::GetInt(CoinKey(i)) == 0) continue;
    if (isRetry) {
      _levelCoins[i]->gameObject().SetActive(false);
    } else {
      Preferences::SetInt(CoinKey(i), 0);
    }
  }
  PlayerData::SetLastPlayerLevel(playerLevel);
}

void Level::RememberCollected(const Item& coin) const {
  for (std::size_t i = 0; i < _levelCoins.size(); ++i) {
    if (_levelCoins[i].get() == &coin) Preferences::SetInt(CoinKey(i), 1);
  }
}

}  // namespace clamber
