// The Money counter, which also throws a shower of notes when money comes in.
#pragma once

#include "factory/money/currency_display.h"

namespace clamber::meta {

class ScreenParticles;

class MoneyDisplay final : public CurrencyDisplay {
 public:
  struct Shower {
    Ref<ScreenParticles> moneyUIParticle;
    int moneyPerParticle = 10;           ///< Positive.
    float partcleSpawnInterval = 0.05F;  ///< Seconds.
  } shower;

  void Construct(Container& container) override;

 private:
  void UpdateAmount(const ParametersUpdate& parameters) override;
  Routine SpawnParticles(int moneyCount);
};

}  // namespace clamber::meta
