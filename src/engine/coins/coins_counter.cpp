/*
 * Stores the target and step, then lets a routine on the label raise the shown total until the
 * next step would reach the target.
 */
#include "engine/coins/coins_counter.h"

#include "engine/coins/normalization.h"
#include "engine/utilities/saturating_add.h"
#include "platform/ui/label.h"

namespace clamber {

bool CoinsCounter::UpdateCount(int totalCoins, int amount) {
  _isCounting = amount >= 0;
  if (!_isCounting) {
    _text->StopAllRoutines();
    Show(totalCoins);
    return true;
  }
  _nextTarget = totalCoins;
  const double share = _timeFinished > _deltaTimeUpdate ? _deltaTimeUpdate / _timeFinished : 1;
  // The extra one keeps a small share from truncating to no progress. From 0 to 100 with a share
  // of 0.25, the step is 26: 26, 52, 78, then 100.
  _step = SaturatingAdd(static_cast<int>(share * (totalCoins - _totalCoins)), 1);
  _text->StartRoutine(UpdateEvery());
  return true;
}

Routine CoinsCounter::UpdateEvery() {
  while (true) {
    co_await Seconds(_deltaTimeUpdate);
    const int next = SaturatingAdd(_totalCoins, _step);
    if (!_isCounting || next >= _nextTarget || _totalCoins >= _nextTarget) break;
    Show(next);
  }
  _isCounting = false;
  Show(_nextTarget);
}

void CoinsCounter::Show(int total) {
  _totalCoins = total;
  _text->SetText(Normalization::NormalizeScore(static_cast<float>(total)));
}

}  // namespace clamber
