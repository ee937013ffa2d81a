/*
 * Derives every draw from one 64-bit state that Next advances. Points in the circle and sphere are
 * redrawn until one falls inside, so they use a varying number of steps.
 */
#include "platform/core/random.h"

#include "platform/core/run.h"

namespace clamber {

// SplitMix64: unlike the standard distributions, it gives the same numbers on every platform.
std::uint64_t RandomGenerator::Next() {
  std::uint64_t z = _state += 0x9E3779B97F4A7C15;
  z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
  z = (z ^ z >> 27) * 0x94D049BB133111EB;
  return z ^ z >> 31;
}

float RandomGenerator::Value() {
  constexpr int kFloatBits = 24;
  // Keeps the 24 bits a float holds exactly, so the largest result is 1 - 2^-24 and never rounds
  // up to 1.
  return static_cast<float>(Next() >> (64 - kFloatBits)) / (1 << kFloatBits);
}

int RandomGenerator::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  // Subtracts in 64 bits, because a span such as -2^31 to 2^31 - 1 overflows int.
  const auto count = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(Next() % count));
}

Vec2 RandomGenerator::InsideUnitCircle() {
  while (true) {
    const Vec2 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
    if (SqrLength(point) <= 1) return point;
  }
}

Vec3 RandomGenerator::InsideUnitSphere() {
  while (true) {
    const Vec3 point{Range(-1.0F, 1.0F), Range(-1.0F, 1.0F), Range(-1.0F, 1.0F)};
    if (SqrLength(point) <= 1) return point;
  }
}

RandomGenerator& Random::Generator() { return PerRun<RandomGenerator>(); }

}  // namespace clamber
