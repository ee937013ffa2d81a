// A balance that says what it counts, so that a display can show the right icon beside it.
#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/coins/coins_data.h"
#include "platform/ui/sprite.h"

namespace clamber {

enum class CurrencyType {
  Hands,  ///< The coins of the levels.
  Money,  ///< What the factory earns.
  Doll,   ///< One for each level won.
};
inline constexpr std::array<std::string_view, 3> kCurrencyTypeNames{"Hands", "Money", "Doll"};

struct Currency {
  CurrencyType type = CurrencyType::Hands;
  Sprite icon;
};

class CurrencyCoinsData final : public CoinsData {
 public:
  /// Adds one to the run's assets, named after its currency.
  static CurrencyCoinsData& Add(Currency currency, Config config) {
    const std::string name(kCurrencyTypeNames.at(static_cast<std::size_t>(currency.type)));
    auto& balance = Assets::Add<CurrencyCoinsData>(name, config);
    balance._currency = std::move(currency);
    return balance;
  }

  [[nodiscard]] const Currency& currency() const { return _currency; }

 private:
  Currency _currency;
};

}  // namespace clamber
