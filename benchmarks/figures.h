// Taking measurements, and boiling a series of them down.
#pragma once

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace clamber::playtest {

/// The processor time that a process, by default this one, has used on all its threads. Unlike the
/// time on the wall, it depends little on the number of cores and on what else is running.
inline double ProcessorMs(pid_t process = 0) {
  clockid_t clock{};
  timespec used{};
  clock_getcpuclockid(process, &clock);
  clock_gettime(clock, &used);
  return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.at(values.size() / 2);
}

/// Adds the median and the longest of some times, as `NAME_p50_ms` and `NAME_max_ms`.
inline void ReportSpread(benchmark::State& state, const std::string& name,
                         const std::vector<double>& milliseconds) {
  state.counters[name + "_p50_ms"] = Median(milliseconds);
  state.counters[name + "_max_ms"] = std::ranges::max(milliseconds);
}

inline int IndexOfLargest(const std::vector<int>& counts) {
  return static_cast<int>(std::max_element(counts.begin(), counts.end()) - counts.begin());
}

}  // namespace clamber::playtest
