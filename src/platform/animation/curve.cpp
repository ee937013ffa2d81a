/*
 * Runs a smooth cubic through each pair of neighbouring keys. The constructor insists on strictly
 * rising times, which Evaluate needs to find the span and divide by its length. SlopeAt gives a
 * key one slope for the spans on both sides, so they join without a kink.
 */
#include "platform/animation/curve.h"

#include <algorithm>

#include "platform/core/errors.h"
#include "platform/core/math.h"

namespace clamber {
namespace {

float Slope(Curve::Key from, Curve::Key to) {
  return (to.value - from.value) / (to.time - from.time);
}

}  // namespace

Curve::Curve(std::initializer_list<Key> keys) : _keys(keys) {
  const auto outOfOrder = [](Key a, Key b) { return a.time >= b.time; };
  if (std::adjacent_find(_keys.begin(), _keys.end(), outOfOrder) != _keys.end()) {
    throw ArgumentError("The times of a curve's keys must rise");
  }
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;

  std::size_t next = 1;
  while (_keys[next].time < time) ++next;
  const Key from = _keys[next - 1];
  const Key to = _keys[next];
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  // For the keys (0, 0), (0.5, 1), (1, 0) at time 0.25, `t` is 0.5, the slopes are 2 and 0, `bend`
  // is 1, and the result is 0.5 + 0.125 = 0.625.
  const float bend = (1 - t) * SlopeAt(next - 1) - t * SlopeAt(next);
  return from.value + (to.value - from.value) * SmoothStep(t) + span * t * (1 - t) * bend;
}

float Curve::SlopeAt(std::size_t index) const {
  if (index == 0) return Slope(_keys[0], _keys[1]);
  // Slopes of 1 and 3 give 1.5. At a peak, a dip or a flat neighbour the product is not positive
  // and the slope is 0, which also avoids dividing by a zero sum.
  const float before = Slope(_keys[index - 1], _keys[index]);
  if (index + 1 == _keys.size()) return before;
  const float after = Slope(_keys[index], _keys[index + 1]);
  // The harmonic mean is what keeps the curve from overshooting.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

}  // namespace clamber
