/*
 * Picks the largest magnitude that fits the score, rounds the quotient to the pattern's places and
 * trims the optional zeros.
 */
#include "engine/coins/normalization.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

namespace clamber {
namespace {

struct Magnitude {
  float size;
  char suffix;
};
constexpr std::array<Magnitude, 4> kMagnitudes{
    {{1e12F, 'T'}, {1e9F, 'B'}, {1e6F, 'M'}, {1e3F, 'K'}}};

/// Halves round away from zero.
std::string FormatQuotient(double score, double size, std::string_view format) {
  const std::size_t point = format.find('.');
  std::string_view places = point == std::string_view::npos ? "" : format.substr(point + 1);
  const double unit = std::pow(10.0, static_cast<double>(places.size()));
  std::string text = fmt::format("{:.{}f}", std::round(score * unit / size) / unit, places.size());
  // With "0.##", 2000 becomes "2.00", is cut to "2." and loses the point below, while "0.0" keeps
  // "2.0".
  for (; places.ends_with('#') && text.ends_with('0'); places.remove_suffix(1)) text.pop_back();
  if (text.ends_with('.')) text.pop_back();
  return text;
}

}  // namespace

std::string Normalization::NormalizeScore(float score, std::string_view format) {
  // The sizes must stay in descending order because the first match wins. Negative scores match
  // none and print whole.
  for (const auto& [size, suffix] : kMagnitudes) {
    if (score >= size) return FormatQuotient(score, size, format) + suffix;
  }
  return std::to_string(std::llround(score));
}

}  // namespace clamber
