// A coin label that is set by a routine, so that showing a score can be one step of a sequence.
#pragma once

#include "platform/ui/label.h"

namespace clamber {

class CoinsScore final : public Component {
 public:
  struct Config {
    Ref<Label> textTotalCoins;
  } config;

  /// Ends in the next frame.
  Routine ShowScoreRoutine(int startCount) {
    config.textTotalCoins->SetText(startCount);
    co_await NextFrame();
  }
};

}  // namespace clamber
