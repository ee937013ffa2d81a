// A value that changes smoothly with time, given by a few keys. Between two keys it never leaves
// their range; before the first and after the last it holds their values.
//
//     const Curve hop{{0, 0}, {0.5F, 1}, {1, 0}};
#pragma once

#include <initializer_list>
#include <vector>

namespace clamber {

class Curve {
 public:
  struct Key {
    float time;
    float value;
  };

  /// 0 everywhere.
  Curve() = default;
  /// The times must rise. Two keys make a straight line.
  Curve(std::initializer_list<Key> keys);

  [[nodiscard]] float Evaluate(float time) const;

 private:
  [[nodiscard]] float SlopeAt(std::size_t index) const;

  std::vector<Key> _keys;
};

}  // namespace clamber
