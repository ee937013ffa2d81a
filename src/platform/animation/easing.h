// The shapes that a change can take between its start and its end.
#pragma once

namespace clamber {

enum class Ease {
  InQuad,
  OutQuad,
  InOutSine,
  OutBack,  ///< Overshoots once.
};

/// 0 at `t` = 0 and 1 at `t` = 1; `t` is clamped to that range.
float Eased(Ease ease, float t);

/// Rises from 0 to `length`, falls back over the same distance, and so on.
float PingPong(float value, float length = 1);

/// A sine between -1 and 1 that repeats every `period`. `phase` is in periods.
float Wave(float time, float period, float phase = 0);

/// One smooth rise from 0 to 1 and back as `t` goes from 0 to 1; 0 outside.
float Pulse(float t);

}  // namespace clamber
