// Boiling down a series of measurements.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace clamber::playtest {

/// Adds the median and the longest of some times, as `NAME_p50_ms` and `NAME_max_ms`.
inline void ReportSpread(benchmark::State& state, const std::string& name,
                         std::vector<double> milliseconds) {
  std::sort(milliseconds.begin(), milliseconds.end());
  state.counters[name + "_p50_ms"] = milliseconds.at(milliseconds.size() / 2);
  state.counters[name + "_max_ms"] = milliseconds.back();
}

inline int IndexOfLargest(const std::vector<int>& counts) {
  return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

}  // namespace clamber::playtest
