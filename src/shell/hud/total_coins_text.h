// Labels that follow the coin balance while they are enabled.
#pragma once

#include <optional>

#include "engine/coins/coins_counter.h"
#include "engine/coins/coins_data.h"
#include "platform/scene/component.h"

namespace clamber {

class Label;

/// Starts with the balance shortened, and shows each new total in full.
class TotalCoinsText : public Component {
 public:
  struct Config {
    Ref<Label> textTotalCoins;
  } config;

 protected:
  void OnEnable() override;

 private:
  void OnDisable() override { _coinsUpdate.Reset(); }
  virtual void OnUpdateCoins(const ParametersUpdate& data);

  Subscription _coinsUpdate;
};

/// Counts up to a gain.
class TotalCoinsCountText final : public TotalCoinsText {
 public:
  float timeCounting = 1;  ///< Seconds that a count takes.
  float smouth = 0.1F;     ///< Seconds between its steps.

 private:
  void OnEnable() override;
  void OnUpdateCoins(const ParametersUpdate& data) override;

  std::optional<CoinsCounter> _counter;
};

}  // namespace clamber
