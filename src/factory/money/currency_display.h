// The screen's counter of one currency. It counts to each new balance instead of jumping.
#pragma once

#include "factory/money/currencies.h"

namespace clamber {
class Image;
class Label;
}  // namespace clamber

namespace clamber::meta {

class CurrencyDisplay : public Component, public Injectable {
 public:
  struct Config {
    Ref<Label> text;
    Ref<Image> icon;
    CurrencyType currencyType = CurrencyType::Money;
    float updateCountDuration = 1;  ///< Seconds.
  } config;

  void Construct(Container& container) override;

 protected:
  /// Stops whatever the last change started.
  virtual void UpdateAmount(const ParametersUpdate& parameters);

 private:
  void OnStart() override;

  Routine UpdateCount(int targetCount);
  void Show(int count);

  Ref<CurrencyCoinsData> _coinData;
  int _shown = 0;
};

}  // namespace clamber::meta
