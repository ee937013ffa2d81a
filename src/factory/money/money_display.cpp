/*
 * Ties the counter to Money and adds a timed shower of particles to each gain.
 */
#include "factory/money/money_display.h"

#include "factory/money/screen_particles.h"

namespace clamber::meta {

void MoneyDisplay::Construct(Container& container) {
  config.currencyType = CurrencyType::Money;
  CurrencyDisplay::Construct(container);
}

void MoneyDisplay::UpdateAmount(const ParametersUpdate& parameters) {
  CurrencyDisplay::UpdateAmount(parameters);
  if (parameters.operation == OperationType::Add) StartRoutine(SpawnParticles(parameters.amount));
}

Routine MoneyDisplay::SpawnParticles(int moneyCount) {
  // Integer division drops the remainder: at 10 per particle, 35 emits three and anything under 10
  // emits none.
  for (int left = moneyCount / shower.moneyPerParticle; left > 0; --left) {
    shower.moneyUIParticle->Emit();
    co_await Seconds(shower.partcleSpawnInterval);
  }
}

}  // namespace clamber::meta
