// A tally of what a soak has been through, so that a quiet run can be told from an idle one.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace clamber::soak {

class Coverage {
 public:
  void Add(std::string_view topic, std::string_view item, double amount = 1);

  /// One paragraph for each topic.
  [[nodiscard]] std::string ToString() const;

 private:
  std::map<std::string, std::map<std::string, double>> _topics;
};

}  // namespace clamber::soak
