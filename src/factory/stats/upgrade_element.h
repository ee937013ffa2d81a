// One row of the upgrade panel: it shows a stat, and raises it for Money or for a video.
#pragma once

#include "factory/stats/stats_info_container.h"
#include "platform/animation/tween.h"
#include "platform/scene/component.h"

namespace clamber {
class Button;
class CurrencyCoinsData;
class Image;
class Label;
class Slider;
}  // namespace clamber

namespace clamber::meta {

class MetaData;
class RewardButton;

class UpgradeElement final : public Component {
 public:
  struct Config {
    Ref<StatsInfoContainer> statsInfoContainer;
    Ref<Image> icon;
    Ref<Label> titleText;
    Ref<Label> currentValueText;
    Ref<Label> nextLevelValueText;
    Ref<Slider> levelProgressSlider;
    Ref<GameObject> maxLevelPlaceholder;
    Ref<GameObject> upgradeButtonsHolder;
    Ref<Button> upgradeButton;
    Ref<RewardButton> upgradeButtonByRewardAD;
    Ref<Label> upgradeButtonCostText;
    float textTweenDuration = 0.25F;  ///< Seconds for the price and the slider to catch up.
  } config;

  /// The two buttons get the stat's name added to theirs, to tell the rows apart.
  void Init(MetaData& metaData, StatType dataType, CurrencyCoinsData& currencyData);

  /// Does nothing unless there is a next level and it can be paid.
  void BuyUpgrade();

 private:
  void OnEnable() override;

  void OnMoneyUpdate();
  [[nodiscard]] bool CanBuy() const;
  void UpdateInfo(const Stat& stat, float seconds);

  Ref<MetaData> _metaData;
  Ref<CurrencyCoinsData> _currencyData;
  StatType _dataType = StatType::PlayerCapacity;
  StatInfo _statInfo;
  int _shownCost = 0;
  Tween _catchUp;
};

}  // namespace clamber::meta
