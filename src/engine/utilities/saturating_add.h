// For saved counters, which must stop at the end of their range rather than wrap.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace clamber {

constexpr int SaturatingAdd(int a, int b) {
  return static_cast<int>(std::clamp<std::int64_t>(
      std::int64_t{a} + b, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace clamber
