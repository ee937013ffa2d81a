// Strict reading of numbers that a person has typed.
#pragma once

#include <charconv>
#include <limits>
#include <optional>
#include <string_view>

namespace clamber {

/// Nothing unless the whole text is one finite number within the bounds.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text,
                                  Number min = std::numeric_limits<Number>::lowest(),
                                  Number max = std::numeric_limits<Number>::max()) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, number);
  if (parsed.ec == std::errc() && parsed.ptr == end && number >= min && number <= max)
    return number;
  return std::nullopt;
}

}  // namespace clamber
