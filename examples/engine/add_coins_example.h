// Paying and fining at the end of a level, and hearing of changes to the balance.
#pragma once

#include "engine/coins/coins.h"
#include "engine/status/game_statue.h"
#include "engine/status/level_status.h"
#include "platform/core/log.h"
#include "platform/scene/component.h"

namespace clamber::examples {

class AddCoinsExample final : public Component, public ILevelCompleted, public ILevelFailed {
 public:
  static constexpr int kPrize = 1000;
  static constexpr int kFine = 500;

  int coinsTests = 0;  ///< What this component has added, less what it has taken.

  void LevelCompleted() override {
    Coins().AddCoins(kPrize);
    Tally(kPrize);
  }

  /// Raises an error if the balance cannot pay the fine.
  void LevelFailed() override {
    Coins().RemoveCoins(kFine);
    Tally(-kFine);
  }

 private:
  void OnEnable() override {
    GameStatue<ILevelCompleted>::Subscribe(this);
    GameStatue<ILevelFailed>::Subscribe(this);
    _coinsUpdated = Coins().onUpdate().Subscribe(*this, OnCoinsUpdated);
  }

  void OnDisable() override {
    GameStatue<ILevelCompleted>::Unsubscribe(this);
    GameStatue<ILevelFailed>::Unsubscribe(this);
    _coinsUpdated.Reset();
  }

  static void OnCoinsUpdated(ParametersUpdate /*data*/) { Log::Info("Coins is updated..."); }

  void Tally(int change) {
    coinsTests += change;
    Log::Info("TotalCoins: {}", Coins().totalCoins());
  }

  Subscription _coinsUpdated;
};

}  // namespace clamber::examples
