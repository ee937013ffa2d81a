// How a component of the factory finds the balance it works with.
#pragma once

#include "engine/coins/currency_coins_data.h"
#include "platform/injection/container.h"

namespace clamber::meta {

using Currencies = std::vector<Ref<CurrencyCoinsData>>;

/// The first balance of that currency, or none.
inline Ref<CurrencyCoinsData> FindCurrency(const Currencies& currencies, CurrencyType type) {
  for (const auto& balance : currencies) {
    if (balance->currency().type == type) return balance;
  }
  return nullptr;
}

inline Ref<CurrencyCoinsData> FindCurrency(const Container& container, CurrencyType type) {
  return FindCurrency(container.GetAll<CurrencyCoinsData>(), type);
}

}  // namespace clamber::meta
