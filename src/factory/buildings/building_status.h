// The tag over a building: a closed sign, or its price on a colour that says if it can be paid.
#pragma once

#include "platform/core/color.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace clamber {
class CurrencyCoinsData;
class Image;
class Label;
struct ParametersUpdate;
struct Sprite;
}  // namespace clamber

namespace clamber::meta {

class BuildingStatus final : public Component {
 public:
  struct Config {
    Ref<GameObject> closedDisplay;
    Ref<GameObject> openedDisplay;
    Ref<Image> icon;
    Ref<Image> openBackground;
    Ref<Label> amountText;
    Color enoughMoneyColor;
    Color notEnoughMoneyColor;
  } config;

  void Open();
  void Close();

  /// Opens it, and keeps its colour in step with the balance.
  void SetCurrency(const Sprite& icon, int cost, CurrencyCoinsData& currencyData);

 private:
  void OnCreate() override;

  void OnCurrencyUpdate(const ParametersUpdate& parameters);
  void Tint(int balance);

  int _cost = 0;
  Subscription _currencyUpdate;
};

}  // namespace clamber::meta
