// A line through a level, and how far along it the creature has got. Places on it are given by
// their distance from its start.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/math.h"

namespace clamber::playtest {

class Path {
 public:
  /// At least one point.
  explicit Path(const std::vector<Vec3>& points);

  [[nodiscard]] float length() const { return _distances.back(); }
  [[nodiscard]] float progress() const { return _progress; }
  [[nodiscard]] Vec3 end() const { return _points.back(); }

  /// Clamped to the ends.
  [[nodiscard]] Vec3 PointAt(float place) const;
  /// The point `distance` on from the progress. It does not look past a turn back on itself, so
  /// that a dead end is walked to its end.
  [[nodiscard]] Vec3 PointAhead(float distance) const;

  /// Moves the progress on, or a little back, to the place nearest to `position`.
  void Track(Vec3 position);
  void SetProgress(float place) { _progress = Clamp(place, 0, length()); }

  /// The place between `from` and `to` that is nearest to `point`, those with a wall in the way
  /// counting as much farther. Of two that are about as near, the earlier.
  [[nodiscard]] float NearestPlace(Vec3 point, float from, float to) const;

 private:
  /// The first turn back after the progress, or the end.
  [[nodiscard]] float NextReversal() const;

  std::vector<Vec3> _points;
  std::vector<float> _distances;  ///< The place of each point.
  std::vector<float> _reversals;
  float _progress = 0;
};

}  // namespace clamber::playtest
