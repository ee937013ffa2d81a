#include "platform/render/outline.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace clamber {
namespace {

Vec2 Polar(float radius, float degrees) {
  return Vec2(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)) * radius;
}

/// Positive if `c` is to the left of the line from `a` to `b`.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Whether a corner of what is left of an anticlockwise outline can be cut off.
bool IsEar(const std::vector<Vec2>& outline, const std::vector<int>& left,
           const std::array<int, 3>& corner) {
  const Vec2& a = outline[corner[0]];
  const Vec2& b = outline[corner[1]];
  const Vec2& c = outline[corner[2]];
  return Turn(a, b, c) > 0 && std::none_of(left.begin(), left.end(), [&](int index) {
           const Vec2& point = outline[index];
           return point != a && point != b && point != c && Turn(a, b, point) >= 0 &&
                  Turn(b, c, point) >= 0 && Turn(c, a, point) >= 0;
         });
}

}  // namespace

std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius) {
  std::vector<Vec2> outline;
  outline.reserve(2 * static_cast<std::size_t>(points));
  for (int i = 0; i < 2 * points; ++i) {
    const float degrees = 90 + 180 * static_cast<float>(i) / static_cast<float>(points);
    outline.push_back(Polar(i % 2 == 0 ? outerRadius : innerRadius, degrees));
  }
  return outline;
}

std::vector<Vec2> ArcOutline(float radius, float fromDegrees, float toDegrees, int segments) {
  std::vector<Vec2> outline;
  for (int i = 0; i <= segments; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(segments);
    outline.push_back(Polar(radius, Lerp(fromDegrees, toDegrees, share)));
  }
  return outline;
}

std::vector<Vec2> RectangleOutline(Vec2 size) {
  const Vec2 half = size / 2.0F;
  return {-half, {half.x, -half.y}, half, {-half.x, half.y}};
}

std::vector<Vec2> RoundCorners(const std::vector<Vec2>& outline, float radius, int segments) {
  std::vector<Vec2> rounded;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vec2 corner = outline[i];
    const auto towards = [&](std::size_t other) {
      const Vec2 edge = outline[other % outline.size()] - corner;
      return corner + Normalized(edge) * std::min(radius, Length(edge) / 2);
    };
    const Vec2 from = towards(i + outline.size() - 1);
    const Vec2 to = towards(i + 1);
    for (int step = 0; step <= segments; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(segments);
      rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
  }
  return rounded;
}

float SignedArea(const std::vector<Vec2>& outline) {
  float twice = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) {
    twice += Turn(outline[0], outline[i - 1], outline[i]);
  }
  return twice / 2;
}

std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  if (SignedArea(outline) < 0) std::reverse(left.begin(), left.end());

  std::vector<std::array<int, 3>> triangles;
  std::size_t at = 0;
  std::size_t misses = 0;
  while (left.size() >= 3) {
    const std::size_t count = left.size();
    at %= count;
    const std::array corner{left[(at + count - 1) % count], left[at], left[(at + 1) % count]};
    // After a whole round with no ear the outline is flat or crosses itself: cut anywhere.
    if (misses >= count || IsEar(outline, left, corner)) {
      triangles.push_back(corner);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
      misses = 0;
    } else {
      ++misses;
    }
    ++at;
  }
  return triangles;
}

}  // namespace clamber
