// The one build panel. It shows the price of whichever building set it last, and tells all of them
// when that is paid. A Money price that the player cannot pay is offered for a video instead.
#pragma once

#include "common/ui/panel.h"
#include "factory/money/currencies.h"

namespace clamber {
class Button;
class Image;
class Label;
}  // namespace clamber

namespace clamber::meta {

class RewardButton;

class BuildButton final : public Panel, public Injectable {
 public:
  struct Config {
    Ref<Button> button;
    Ref<RewardButton> rewardButton;
    Ref<Image> currencyIcon;
    Ref<Label> costText;
  } config;

  /// The price was paid, or the video watched.
  Event<> onBuilded;
  /// At the end of every SetCost.
  Event<> onTargetChanged;

  void Construct(Container& container) override;

  void SetCost(int cost, CurrencyType currencyType);

 private:
  void OnStart() override;

  void OnCurrencyUpdate(const ParametersUpdate& parameters);
  void PaidBuild();
  void Build();

  Currencies _currencies;
  Ref<CurrencyCoinsData> _currencyData;
  int _cost = 0;
  Subscription _currencyUpdate;
};

}  // namespace clamber::meta
