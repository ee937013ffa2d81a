// Pausing and slowing the game. The physics step shrinks with the time scale, so that slow motion
// stays smooth.
#pragma once

#include "platform/core/run.h"

namespace clamber {

class Timer {
 public:
  /// The scale that ContinueGame returns to. Zero before Initialize.
  static float defaultScale() { return _defaultScale; }

  /// Normal speed, with the screen kept awake.
  static void Initialize();

  static void SetTimeScale(float scale);
  static void PauseGame() { SetTimeScale(0); }
  /// As good as a pause, except that physics steps keep coming.
  static void PauseSlow() { SetTimeScale(kCrawlScale); }
  static void ContinueGame() { SetTimeScale(_defaultScale); }

 private:
  static constexpr float kCrawlScale = 0.0001F;

  static inline float _defaultScale = 0;
  static inline const ResetEachRun kReset{_defaultScale};
};

}  // namespace clamber
