#include "gameplay/levels/level.h"

#include <algorithm>

#include "common/levels/levels_data.h"
#include "common/player_data.h"
#include "engine/injection/di_container.h"
#include "gameplay/items/item.h"
#include "platform/core/run.h"
#include "platform/storage/preferences.h"

namespace clamber {
namespace {

std::string CoinKey(std::size_t index) { return "coinsCollected" + std::to_string(index); }

/// The coins that a map on trial has given up. The preferences would file them under the player
/// level of the game's own record, which tells neither one map from another nor an edited map from
/// the one before: a trial would start without coins taken on another map, and the game's level
/// would lose those taken on trial. So they are kept for the run only.
struct TrialCoins {
  int playerLevel = -1;
  std::vector<bool> collected;
};

}  // namespace

void Level::OnStart() {
  _levelCoins = FindAll<Item>();
  for (const Ref<Item>& item : _levelCoins) {
    if (item->type() == ItemType::Finish) _finish = item;
  }
  std::erase_if(_levelCoins, [](const Ref<Item>& item) { return item->type() != ItemType::Coin; });

  const ILevelsData& record = *DIContainer::GetAsSingle<ILevelsData>();
  const int playerLevel = record.playerLevel();
  _isOnTrial = record.isTestingMode();
  if (_isOnTrial) {
    TrialCoins& trial = PerRun<TrialCoins>();
    if (trial.playerLevel != playerLevel) trial = {playerLevel, {}};
    for (std::size_t i = 0; i < _levelCoins.size() && i < trial.collected.size(); ++i) {
      if (trial.collected[i]) _levelCoins[i]->gameObject().SetActive(false);
    }
    return;
  }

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
    if (_levelCoins[i].get() != &coin) continue;
    if (_isOnTrial) {
      std::vector<bool>& collected = PerRun<TrialCoins>().collected;
      collected.resize(std::max(collected.size(), i + 1));
      collected[i] = true;
    } else {
      Preferences::SetInt(CoinKey(i), 1);
    }
  }
}

}  // namespace clamber
