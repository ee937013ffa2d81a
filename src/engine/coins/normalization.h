// Large numbers in few characters: 1500 is "1.5K".
#pragma once

#include <string>
#include <string_view>

namespace clamber {

class Normalization {
 public:
  /// `format` is a pattern such as "0.0" or "0.##" for the part before the suffix, where a "#"
  /// place is dropped when it is zero. Below a thousand the number is whole and has no suffix.
  static std::string NormalizeScore(float score, std::string_view format = "0.0");
};

}  // namespace clamber
