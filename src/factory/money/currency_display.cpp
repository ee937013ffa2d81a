/*
 * Shows the balance of one currency and, at each update, counts from the number on screen to the
 * new total.
 */
#include "factory/money/currency_display.h"

#include "platform/animation/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace clamber::meta {

void CurrencyDisplay::Construct(Container& container) {
  _coinData = FindCurrency(container, config.currencyType);
}

void CurrencyDisplay::OnStart() {
  // Also sets _shown, from which the first count starts.
  Show(_coinData->totalCoins());
  config.icon->SetSprite(_coinData->currency().icon);
  _coinData->onUpdate().Listen(*this, [this](ParametersUpdate update) { UpdateAmount(update); });
}

void CurrencyDisplay::UpdateAmount(const ParametersUpdate& parameters) {
  // Two counts at once would overwrite each other's number. The new one goes on from what is
  // shown: stopped at 40 on the way to 100, it runs from 40 to the new total.
  StopAllRoutines();
  StartRoutine(UpdateCount(parameters.total));
}

Routine CurrencyDisplay::UpdateCount(int targetCount) {
  // In doubles, since a float cannot hold a large balance exactly.
  const double start = _shown;
  co_await Ramp(config.updateCountDuration,
                [&](float t) { Show(static_cast<int>(start + (targetCount - start) * t)); });
}

void CurrencyDisplay::Show(int count) {
  _shown = count;
  config.text->SetText(count);
}

}  // namespace clamber::meta
