// Seeded random numbers. The game draws from one sequence a run, so the same seed and the same
// touches give the same game; anything only for show keeps a generator of its own.
#pragma once

#include <cstdint>

#include "platform/core/math.h"

namespace clamber {

class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) : _state(seed) {}

  /// In [0, 1).
  float Value();
  float Range(float min, float max) { return min + (max - min) * Value(); }
  /// In [min, maxExclusive), or `min` when that is empty.
  int Range(int min, int maxExclusive);
  Vec2 InsideUnitCircle();
  Vec3 InsideUnitSphere();

 private:
  std::uint64_t Next();

  std::uint64_t _state;
};

/// The game's sequence.
class Random {
 public:
  static void Seed(std::uint64_t seed) { Generator() = RandomGenerator(seed); }

  static float Value() { return Generator().Value(); }
  static float Range(float min, float max) { return Generator().Range(min, max); }
  static int Range(int min, int maxExclusive) { return Generator().Range(min, maxExclusive); }
  static Vec2 InsideUnitCircle() { return Generator().InsideUnitCircle(); }
  static Vec3 InsideUnitSphere() { return Generator().InsideUnitSphere(); }

 private:
  static RandomGenerator& Generator();
};

}  // namespace clamber
