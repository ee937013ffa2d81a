// Counts a label up to a new total in steps, instead of letting it jump there.
#pragma once

#include "platform/scene/component.h"

namespace clamber {

class Label;

/// An Object, so that its count is dropped if it is destroyed before its label.
class CoinsCounter final : public Object {
 public:
  /// A count takes about `timeFinished` seconds, with a step every `deltaTimeUpdate`.
  CoinsCounter(Ref<Label> text, int totalCoins, float timeFinished, float deltaTimeUpdate)
      : _text(text),
        _totalCoins(totalCoins),
        _timeFinished(timeFinished),
        _deltaTimeUpdate(deltaTimeUpdate) {}

  [[nodiscard]] bool isCounting() const { return _isCounting; }

  /// A negative `amount`, which means spending, shows the total at once. Always answers true.
  bool UpdateCount(int totalCoins, int amount);

 private:
  Routine UpdateEvery();
  void Show(int total);

  Ref<Label> _text;  ///< Also runs the routine.
  int _totalCoins;   ///< What is shown.
  float _timeFinished;
  float _deltaTimeUpdate;
  int _nextTarget = 0;
  int _step = 0;
  bool _isCounting = false;
};

}  // namespace clamber
