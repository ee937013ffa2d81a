/*
 * Stateless functions that map a progress or a time to a value; Eased settles both ends before
 * choosing a shape, so a tween that runs past its length still gets exactly 1.
 */
#include "platform/animation/easing.h"

#include <cmath>

#include "platform/core/math.h"

namespace clamber {
namespace {

constexpr float Square(float x) { return x * x; }

}  // namespace

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158F;  // Peaks a tenth past the end.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::InQuad:
      return Square(t);
    case Ease::OutQuad:
      return 1 - Square(1 - t);
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::OutBack:
      return 1 + Square(t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
  }
  return t;
}

float PingPong(float value, float length) {
  // With a length of 1, a value of 1.5 is 0.5 away from the middle of the 2-long cycle and gives
  // 0.5, on the way down.
  return length - std::abs(Repeat(value, 2 * length) - length);
}

float Wave(float time, float period, float phase) {
  return std::sin(2 * kPi * (time / period + phase));
}

float Pulse(float t) { return Square(std::sin(kPi * Clamp01(t))); }

}  // namespace clamber
