// The run's three clocks: game time, which the time scale stretches; real time, which it does not;
// and the wall clock, which goes on while the game is closed. All are in seconds. Points in time
// are doubles, since a float is coarser than a frame after a day of play.
#pragma once

#include <cstdint>
#include <functional>

namespace clamber {

class Time {
 public:
  /// Game time since the run began. During a physics step, the time that the step reaches.
  static double now();
  /// Game time that this frame covers, or the length of the step during a physics step.
  static float delta();

  static double realNow();
  static float realDelta();

  /// The length of a physics step. Zero means no steps.
  static float step();
  static void SetStep(float seconds);

  static float scale();
  static void SetScale(float scale);

  /// 1 during the first frame.
  static std::int64_t frame();

  /// How far the frame has got from the last physics step towards the next, in [0, 1].
  static float stepFraction();

  /// Seconds since 1970, UTC. The player can set this clock, so it may jump either way.
  static double utcNow();

 private:
  friend class Application;

  static void SetWallClock(std::function<double()> clock);
  static void BeginFrame(float realSeconds);
  /// Enters the next physics step of this frame, or answers false when none is left.
  static bool NextStep();
};

}  // namespace clamber
