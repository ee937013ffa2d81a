/*
 * Puts a counter in the rightmost slot and has a TotalCoinsCountText on the label's own object
 * drive it.
 */
#include "content/ui/coin_counter.h"

#include "content/ui/kit.h"
#include "shell/hud/total_coins_text.h"

namespace clamber {

void AddCoinCounter(GameObject& screen) {
  Label& total = AddCounter(screen, "coins", CounterSlot(0), theme::CoinSprite());
  total.gameObject().Add<TotalCoinsCountText>({.textTotalCoins = total});
}

}  // namespace clamber
