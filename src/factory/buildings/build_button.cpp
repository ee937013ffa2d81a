/*
 * Runs the shared build panel. SetCost takes a price and currency, follows that currency's balance
 * and chooses between the pay button and the video button. A paid click and a watched video both
 * end in Build, which hides the panel and raises onBuilded, but only the paid click removes coins.
 */
#include "factory/buildings/build_button.h"

#include "factory/ads/reward_button.h"
#include "platform/storage/save_writer.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace clamber::meta {

void BuildButton::Construct(Container& container) {
  _currencies = container.GetAll<CurrencyCoinsData>();
}

void BuildButton::SetCost(int cost, CurrencyType currencyType) {
  _currencyData = FindCurrency(_currencies, currencyType);
  _currencyUpdate = _currencyData->onUpdate().Subscribe(
      *this, [this](ParametersUpdate update) { OnCurrencyUpdate(update); });
  _cost = cost;
  config.currencyIcon->SetSprite(_currencyData->currency().icon);
  config.costText->SetText(cost);

  const bool affordable = _currencyData->totalCoins() >= cost;
  config.button->SetInteractable(affordable);
  // A Money price of 100 with a balance of 60 swaps the pay button for the video. An unaffordable
  // Doll price keeps the pay button visible but disabled. For other currencies both buttons keep
  // the visibility they had.
  if (currencyType == CurrencyType::Doll || currencyType == CurrencyType::Money) {
    const bool offersVideo = currencyType == CurrencyType::Money && !affordable;
    config.button->gameObject().SetActive(!offersVideo);
    config.rewardButton->gameObject().SetActive(offersVideo);
  }
  if (currencyType == CurrencyType::Money) config.rewardButton->CheckForVideo();
  onTargetChanged.Invoke();
}

void BuildButton::OnStart() {
  config.button->onClick.Listen(*this, [this] { PaidBuild(); });
  config.rewardButton->Offer(apps::RewardType::MetaBuildFactory, *this, [this] { Build(); });
  // The panel may have been shown before its first frame, and then it must stay active.
  if (!isVisible()) gameObject().SetActive(false);
}

void BuildButton::OnCurrencyUpdate(const ParametersUpdate& parameters) {
  if (parameters.total >= _cost) config.button->SetInteractable(true);
}

// The building is saved first, so that a crash between the two files never costs the player, and
// the price lands only after it.
void BuildButton::PaidBuild() {
  const SaveWriter::InOrder inOrder;
  if (_currencyData->totalCoins() >= _cost) Build();
  _currencyData->RemoveCoins(_cost);  // Raises if the balance is short.
}

void BuildButton::Build() {
  // Hidden before the event, so that a listener which shows the panel again is not undone.
  Hide();
  onBuilded.Invoke();
}

}  // namespace clamber::meta
