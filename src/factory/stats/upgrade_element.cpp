/*
 * Shows one stat and sells its next level. Init fills the row and subscribes it to the stats and
 * to the money; after that a raise, whether bought or earned by a video, comes back through
 * `onUpdate` into UpdateInfo, so neither path redraws the row itself. A change of money alone
 * affects just the buy button.
 */
#include "factory/stats/upgrade_element.h"

#include <cmath>

#include "engine/coins/currency_coins_data.h"
#include "factory/ads/reward_button.h"
#include "factory/stats/meta_data.h"
#include "platform/storage/save_writer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/slider.h"

namespace clamber::meta {
namespace {

/// The first level shows an empty bar.
float ProgressOf(const Stat& stat) {
  // Of 10 levels, level 1 gives 0 and level 2 gives 0.2.
  return stat.level < 2 ? 0 : static_cast<float>(stat.level) / static_cast<float>(stat.maxLevel);
}

void NameAfter(StatType type, GameObject& button) {
  button.SetName(button.name() + "-" + std::string(NameOf(type)));
}

}  // namespace

void UpgradeElement::Init(MetaData& metaData, StatType dataType, CurrencyCoinsData& currencyData) {
  _metaData = metaData;
  _dataType = dataType;
  _currencyData = currencyData;
  _statInfo = config.statsInfoContainer->InfoOf(dataType);

  config.icon->SetSprite(_statInfo.icon);
  config.titleText->SetText(_statInfo.title);
  NameAfter(dataType, config.upgradeButton->gameObject());
  NameAfter(dataType, config.upgradeButtonByRewardAD->gameObject());
  UpdateInfo(metaData.GetData(dataType), 0);

  metaData.onUpdate.Listen(*this, [this](const Stat& stat) {
    // The event is raised for every stat, and each row picks out its own.
    if (stat.type == _dataType) UpdateInfo(stat, config.textTweenDuration);
  });
  currencyData.onUpdate().Listen(*this, [this](ParametersUpdate) { OnMoneyUpdate(); });
  config.upgradeButton->onClick.Listen(*this, [this] { BuyUpgrade(); });
  config.upgradeButtonByRewardAD->Offer(apps::RewardType::MetaUpgradeStat, *this,
                                        [this] { _metaData->Upgrade(_dataType); });
}

void UpgradeElement::BuyUpgrade() {
  // Asked again here, because the method is public and does not depend on the button's state.
  if (!CanBuy()) return;
  // Read before the raise, which replaces it with the price of the level after.
  const int cost = _metaData->GetData(_dataType).upgradeCost;
  // The stat is saved first, so that a crash between the two files never costs the player, and
  // the price lands only after it.
  const SaveWriter::InOrder inOrder;
  _metaData->Upgrade(_dataType);
  _currencyData->RemoveCoins(cost);
}

void UpgradeElement::OnEnable() { config.upgradeButtonByRewardAD->CheckForVideo(); }

void UpgradeElement::OnMoneyUpdate() { config.upgradeButton->SetInteractable(CanBuy()); }

bool UpgradeElement::CanBuy() const {
  const Stat stat = _metaData->GetData(_dataType);
  return !stat.isMaxed() && _currencyData->totalCoins() >= stat.upgradeCost;
}

void UpgradeElement::UpdateInfo(const Stat& stat, float seconds) {
  // Starts from what is on show, not from the old target. If a second raise comes while the price
  // is passing 120 on its way from 100 to 150, the new run goes on from 120 without a jump.
  const double fromCost = _shownCost;
  const float fromProgress = config.levelProgressSlider->value();
  _catchUp.Kill();
  // The stat is captured by value, since the tween outlives the reference passed in.
  _catchUp = Tween::Start(*this, seconds, [this, stat, fromCost, fromProgress](float t) {
    _shownCost = static_cast<int>(std::lround(fromCost + (stat.upgradeCost - fromCost) * t));
    config.upgradeButtonCostText->SetText(_shownCost);
    config.levelProgressSlider->SetValue(Lerp(fromProgress, ProgressOf(stat), t));
  });

  // During a purchase this runs before the price is taken, so the answer still counts those coins;
  // OnMoneyUpdate is what corrects it.
  config.upgradeButton->SetInteractable(CanBuy());
  config.maxLevelPlaceholder->SetActive(stat.isMaxed());
  config.upgradeButtonsHolder->SetActive(!stat.isMaxed());
  config.currentValueText->SetText(_statInfo.DescribeCurrent(stat));
  config.nextLevelValueText->SetText(_statInfo.DescribeNext(stat));
}

}  // namespace clamber::meta
