// Weighted and ranged draws from the game's random sequence.
#pragma once

#include <utility>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/random.h"

namespace clamber {

struct DataRandom {
  int value = 0;
  float percent = 0;
};

/// The whole numbers from `min` up to, but not including, `max`.
struct RandomFieldInfo {
  int min = 0;
  int max = 0;

  [[nodiscard]] int GetRandomValue() const { return Random::Range(min, max); }
};

class IntelligentRandom {
 public:
  /// One of the values, by weights that should add up to 100.
  static int CustomRandom(const std::vector<DataRandom>& dataRandoms);

  /// Picks a field, each as likely as the others whatever its size, and draws from it.
  static int GetRandomWithField(const std::vector<RandomFieldInfo>& fieldInfos);

  /// That many of `values` in random order. At least one must be left over.
  template <class T>
  static std::vector<T> GetRandomsNotRepeated(std::vector<T> values, int numbersNeeds) {
    if (numbersNeeds < 0 || numbersNeeds >= std::ssize(values)) {
      throw ArgumentOutOfRangeError("Ask for fewer values than there are");
    }
    std::vector<T> picked;
    while (std::ssize(picked) < numbersNeeds) {
      const auto pick = values.begin() + Random::Range(0, static_cast<int>(values.size()));
      picked.push_back(std::move(*pick));
      values.erase(pick);
    }
    return picked;
  }

  /// Evenly spread between -value and +value.
  static float RandomParabola(float value) { return Random::Range(-value, value); }
};

}  // namespace clamber
