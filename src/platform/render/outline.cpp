/*
 * Computes outlines as lists of points. Stars and rectangles run anticlockwise, arcs follow their
 * two angles, and rounding keeps the order of the outline it is given.
 */
#include "platform/render/outline.h"

#include <algorithm>
#include <cmath>

namespace clamber {
namespace {

Vec2 Polar(float radius, float degrees) {
  return Vec2(std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)) * radius;
}

}  // namespace

std::vector<Vec2> StarOutline(int points, float outerRadius, float innerRadius) {
  std::vector<Vec2> outline;
  outline.reserve(2 * static_cast<std::size_t>(points));
  for (int i = 0; i < 2 * points; ++i) {
    // Tips and notches alternate every 180 / points degrees: five points give a tip at 90, a notch
    // at 126 and the next tip at 162.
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
      // Stops at the middle of the edge, so curves from its two ends cannot overlap: a radius of 3
      // on an edge of 4 starts 2 away.
      return corner + Normalized(edge) * std::min(radius, Length(edge) / 2);
    };
    // Adding the size first keeps the unsigned index from wrapping at corner 0.
    const Vec2 from = towards(i + outline.size() - 1);
    const Vec2 to = towards(i + 1);
    for (int step = 0; step <= segments; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(segments);
      // A quadratic Bézier curve with the corner as its control point, so it leaves and joins the
      // edges smoothly.
      rounded.push_back(Lerp(Lerp(from, corner, t), Lerp(corner, to, t), t));
    }
  }
  return rounded;
}

}  // namespace clamber
