/*
 * Draws a value by percentage weights or from one of several equally likely ranges, and throws
 * when no entry can be drawn.
 */
#include "engine/utilities/intelligent_random.h"

namespace clamber {

int IntelligentRandom::CustomRandom(const std::vector<DataRandom>& dataRandoms) {
  constexpr int kWhole = 100;
  const auto draw = static_cast<float>(Random::Range(0, kWhole));
  float sum = 0;
  for (const auto& [value, percent] : dataRandoms) {
    // Weights of 30 and 70 give the first value for draws 0 to 29 and the second for 30 to 99.
    if (sum <= draw && draw < sum + percent) return value;
    sum += percent;
  }
  throw ArgumentError("The data random is not right, please give total 100 right percents");
}

int IntelligentRandom::GetRandomWithField(const std::vector<RandomFieldInfo>& fieldInfos) {
  if (fieldInfos.empty()) throw ArgumentOutOfRangeError("There is no field to draw from");
  return fieldInfos[Random::Range(0, static_cast<int>(fieldInfos.size()))].GetRandomValue();
}

}  // namespace clamber
