#include "platform/animation/easing.h"

#include <cmath>

#include "platform/core/math.h"

namespace clamber {
namespace {

constexpr float Square(float x) { return x * x; }

/// Four parabolas of one steepness, each hop half as long as the one before.
float Bounce(float t) {
  constexpr float kSpan = 2.75F;
  const float x = t * kSpan;
  if (x < 1) return Square(x);
  if (x < 2) return Square(x - 1.5F) + 0.75F;
  if (x < 2.5F) return Square(x - 2.25F) + 0.9375F;
  return Square(x - 2.625F) + 0.984375F;
}

}  // namespace

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.70158F;  // Peaks a tenth past the end.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::InQuad:
      return Square(t);
    case Ease::OutQuad:
      return 1 - Square(1 - t);
    case Ease::InOutQuad:
      return t < 0.5F ? 2 * Square(t) : 1 - 2 * Square(1 - t);
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::OutBack:
      return 1 + Square(t - 1) * ((kOvershoot + 1) * (t - 1) + kOvershoot);
    case Ease::OutElastic:
      return 1 - std::exp2(-10 * t) * std::cos(t * kPi * 20 / 3);
    case Ease::OutBounce:
      return Bounce(t);
  }
  return t;
}

float PingPong(float value, float length) {
  return length - std::abs(Repeat(value, 2 * length) - length);
}

float Wave(float time, float period, float phase) {
  return std::sin(2 * kPi * (time / period + phase));
}

float Pulse(float t) { return Square(std::sin(kPi * Clamp01(t))); }

}  // namespace clamber
