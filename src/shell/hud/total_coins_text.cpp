/*
 * Writes the balance on enable, then lets each coin update reach the label through the virtual
 * OnUpdateCoins.
 */
#include "shell/hud/total_coins_text.h"

#include "engine/coins/coins.h"
#include "engine/coins/normalization.h"
#include "platform/ui/label.h"

namespace clamber {

void TotalCoinsText::OnEnable() {
  config.textTotalCoins->SetText(
      Normalization::NormalizeScore(static_cast<float>(Coins().totalCoins())));
  _coinsUpdate =
      Coins().onUpdate().Subscribe(*this, [this](ParametersUpdate data) { OnUpdateCoins(data); });
}

void TotalCoinsText::OnUpdateCoins(const ParametersUpdate& data) {
  config.textTotalCoins->SetText(data.total);
}

void TotalCoinsCountText::OnEnable() {
  // The counter has to exist before the base class subscribes, since OnUpdateCoins uses it
  // unchecked.
  _counter.emplace(config.textTotalCoins, Coins().totalCoins(), timeCounting, smouth);
  TotalCoinsText::OnEnable();
}

void TotalCoinsCountText::OnUpdateCoins(const ParametersUpdate& data) {
  // The counter takes a signed change: 30 coins spent arrive as -30.
  _counter->UpdateCount(data.total,
                        data.operation == OperationType::Add ? data.amount : -data.amount);
}

}  // namespace clamber
