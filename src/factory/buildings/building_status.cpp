/*
 * Switches a tag between its closed and opened displays and recolours a shown price as the coin
 * balance changes. SetCurrency stores the cost before the first Tint, and later balances reach
 * Tint through a subscription that Close drops.
 */
#include "factory/buildings/building_status.h"

#include "engine/coins/currency_coins_data.h"
#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace clamber::meta {

void BuildingStatus::Open() {
  config.closedDisplay->SetActive(false);
  config.openedDisplay->SetActive(true);
}

void BuildingStatus::Close() {
  config.closedDisplay->SetActive(true);
  config.openedDisplay->SetActive(false);
  _currencyUpdate.Reset();
}

void BuildingStatus::SetCurrency(const Sprite& icon, int cost, CurrencyCoinsData& currencyData) {
  Open();
  _cost = cost;
  config.icon->SetSprite(icon);
  config.amountText->SetText(cost);
  // The subscription is only made below, so the first colour comes from the current total.
  Tint(currencyData.totalCoins());
  _currencyUpdate = currencyData.onUpdate().Subscribe(
      *this, [this](ParametersUpdate update) { OnCurrencyUpdate(update); });
}

void BuildingStatus::OnCreate() {
  Close();
  config.amountText->SetText("");
}

void BuildingStatus::OnCurrencyUpdate(const ParametersUpdate& parameters) {
  try {
    Tint(parameters.total);
  } catch (const NullReferenceError&) {
    Log::Warning("Can't update buildings status!");
  }
}

void BuildingStatus::Tint(int balance) {
  // A balance equal to the cost is enough: at a cost of 50, 49 gets the not-enough colour and 50
  // the other.
  config.openBackground->SetColor(balance < _cost ? config.notEnoughMoneyColor
                                                  : config.enoughMoneyColor);
}

}  // namespace clamber::meta
