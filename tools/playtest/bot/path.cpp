/*
 * Measures a chain of points by distance from its start and keeps a progress along it. `Track`
 * moves the progress only within a window that ends before the next turn back, and `PointAhead`
 * stops at the same turn, so the way into a dead end is not mixed up with the way out over the
 * same ground. The binary searches rely on places and reversals being stored in ascending order.
 */
#include "playtest/bot/path.h"

#include <algorithm>
#include <limits>

#include "playtest/bot/terrain.h"

namespace clamber::playtest {
namespace {

constexpr float kReversalCosine = -0.7F;
constexpr float kReversalReach = 1.3F;  // How near to come before turning back.

constexpr float kSampleSpacing = 0.1F;
constexpr float kHiddenPenalty = 8;
constexpr float kLaterPenalty = 0.01F;  // Per unit of the path.
constexpr float kTrackBehind = 1;
constexpr float kTrackAhead = 2.5F;

}  // namespace

Path::Path(const std::vector<Vec3>& points) : _points{points.front()}, _distances{0} {
  Vec3 heading;
  for (const Vec3& point : points) {
    const Vec3 leg = point - _points.back();
    // Dropping points this close, the repeated first one included, keeps the places strictly
    // ascending, so no leg has zero length.
    if (Length(leg) < kSampleSpacing) continue;
    if (Dot(heading, Normalized(leg)) < kReversalCosine) _reversals.push_back(length());
    heading = Normalized(leg);
    _distances.push_back(length() + Length(leg));
    _points.push_back(point);
  }
}

Vec3 Path::PointAt(float place) const {
  const auto after = std::upper_bound(_distances.begin(), _distances.end(), place);
  if (after == _distances.begin()) return _points.front();
  if (after == _distances.end()) return _points.back();
  const auto i = static_cast<std::size_t>(after - _distances.begin());
  return Lerp(_points[i - 1], _points[i], InverseLerp(_distances[i - 1], _distances[i], place));
}

float Path::NextReversal() const {
  const auto next = std::upper_bound(_reversals.begin(), _reversals.end(), _progress);
  return next != _reversals.end() ? *next : length();
}

Vec3 Path::PointAhead(float distance) const {
  return PointAt(std::min(_progress + distance, NextReversal()));
}

void Path::Track(Vec3 position) {
  const float reversal = NextReversal();
  // Close to the turn the progress jumps onto it. `NextReversal` then finds the one after, which
  // opens the way back to the next call.
  if (reversal - _progress < kReversalReach) {
    _progress = reversal;
    return;
  }
  float from = std::max(_progress - kTrackBehind, 0.0F);
  for (const float passed : _reversals) {
    if (passed <= _progress) from = std::max(from, passed);
  }
  // Stopping one sample short leaves the jump above as the only way past a turn.
  _progress =
      NearestPlace(position, from, std::min(_progress + kTrackAhead, reversal - kSampleSpacing));
}

float Path::NearestPlace(Vec3 point, float from, float to) const {
  float nearest = from;
  float lowestCost = std::numeric_limits<float>::max();
  for (int i = 0; i <= static_cast<int>((to - from) / kSampleSpacing); ++i) {
    const float along = static_cast<float>(i) * kSampleSpacing;
    const Vec3 sample = PointAt(from + along);
    float cost = Distance(sample, point) + along * kLaterPenalty;
    // A sample that has already lost needs no line test.
    if (cost < lowestCost && !IsInSight(point, sample)) cost += kHiddenPenalty;
    if (cost < lowestCost) {
      lowestCost = cost;
      nearest = from + along;
    }
  }
  return nearest;
}

}  // namespace clamber::playtest
