/*
 * Sums amounts by topic and item and prints them in the maps' sorted order, so equal tallies give
 * equal text.
 */
#include "soak/coverage.h"

#include <fmt/core.h>

namespace clamber::soak {

void Coverage::Add(std::string_view topic, std::string_view item, double amount) {
  _topics[std::string(topic)][std::string(item)] += amount;
}

std::string Coverage::ToString() const {
  std::string text;
  for (const auto& [topic, items] : _topics) {
    const char* separator = ": ";
    text += topic;
    for (const auto& [item, amount] : items) {
      // Rounding happens only here: 0.4 and 0.4 add up to 0.8 and print as 1.
      text += fmt::format("{}{} {:.0f}", separator, item, amount);
      separator = ", ";
    }
    text += '\n';
  }
  return text;
}

}  // namespace clamber::soak
