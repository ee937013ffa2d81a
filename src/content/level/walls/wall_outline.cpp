#include "content/level/walls/wall_outline.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace clamber {
namespace {

constexpr float kShortestEdge = 3 * kWallTouching;
constexpr float kStraightDegrees = 0.1F;

float CrossZ(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Anticlockwise, in (-180, 180].
float TurnDegrees(Vec2 from, Vec2 to) {
  return std::atan2(CrossZ(from, to), glm::dot(from, to)) * kRadToDeg;
}

struct Box {
  Vec2 min;
  Vec2 max;
};

Box BoxAround(const ConvexShape& shape) {
  Box box{shape.front(), shape.front()};
  for (const Vec2& corner : shape) box = {glm::min(box.min, corner), glm::max(box.max, corner)};
  return {box.min - kWallTouching, box.max + kWallTouching};
}

bool Overlap(const Box& a, const Box& b) {
  return a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.x <= b.max.x && b.min.x <= a.max.x;
}

/// Distances along a line.
struct Stretch {
  float start;
  float end;
};

/// The part of `stretch` that is inside `shape`; its start is past its end if there is none.
Stretch Inside(Vec2 origin, Vec2 direction, Stretch stretch, const ConvexShape& shape) {
  constexpr float kParallel = 1e-6F;
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const Vec2 side = Normalized(shape[(i + 1) % shape.size()] - shape[i]);
    const float depth = CrossZ(side, origin - shape[i]);
    const float rate = CrossZ(side, direction);
    if (rate > kParallel) {
      stretch.start = std::max(stretch.start, -depth / rate);
    } else if (rate < -kParallel) {
      stretch.end = std::min(stretch.end, -depth / rate);
    } else if (depth < 0) {
      return {1, 0};
    }
  }
  return stretch;
}

/// The part of `stretch` along which `shape` has a side that runs the other way on the same line,
/// as the two sides of a cut do. Where the shape narrows to a point at the end of that side, a line
/// just outside the edge leaves it before the side ends.
Stretch SideAgainst(Vec2 origin, Vec2 direction, Stretch stretch, const ConvexShape& shape) {
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const Vec2& start = shape[i];
    const Vec2& end = shape[(i + 1) % shape.size()];
    if (glm::dot(end - start, direction) < 0 &&
        std::abs(CrossZ(direction, start - origin)) <= kWallTouching &&
        std::abs(CrossZ(direction, end - origin)) <= kWallTouching) {
      return {std::max(stretch.start, glm::dot(end - origin, direction)),
              std::min(stretch.end, glm::dot(start - origin, direction))};
    }
  }
  return {1, 0};
}

void AddBareStretches(Vec2 from, Vec2 to, const std::vector<const ConvexShape*>& neighbours,
                      std::vector<OutlineEdge>& outline) {
  const Vec2 direction = Normalized(to - from);
  const Vec2 normal(direction.y, -direction.x);
  const float length = Distance(from, to);

  // Just outside the edge, a touching shape covers it and a flush one does not.
  std::vector<Stretch> covered{{length, length}};
  for (const ConvexShape* neighbour : neighbours) {
    for (const Stretch& stretch :
         {Inside(from + normal * kWallTouching, direction, {0, length}, *neighbour),
          SideAgainst(from, direction, {0, length}, *neighbour)}) {
      if (stretch.end - stretch.start >= length) return;
      if (stretch.end - stretch.start > kShortestEdge) covered.push_back(stretch);
    }
  }
  std::sort(covered.begin(), covered.end(),
            [](const Stretch& a, const Stretch& b) { return a.start < b.start; });

  float reached = 0;
  for (const Stretch& stretch : covered) {
    if (stretch.start - reached > kShortestEdge) {
      outline.push_back({from + direction * reached, from + direction * stretch.start, normal});
    }
    reached = std::max(reached, stretch.end);
  }
}

/// Where several edges start at a corner, the outline goes on along the one that turns least.
void FindCorners(std::vector<OutlineEdge>& outline) {
  std::stable_sort(outline.begin(), outline.end(),
                   [](const OutlineEdge& a, const OutlineEdge& b) { return a.from.x < b.from.x; });
  for (OutlineEdge& edge : outline) {
    auto next = std::partition_point(outline.begin(), outline.end(), [&](const OutlineEdge& other) {
      return other.from.x < edge.to.x - kShortestEdge;
    });
    std::optional<float> least;
    for (; next != outline.end() && next->from.x <= edge.to.x + kShortestEdge; ++next) {
      if (std::abs(next->from.y - edge.to.y) > kShortestEdge) continue;
      const float turn = TurnDegrees(edge.normal, next->normal);
      least = std::min(least.value_or(turn), turn);
    }
    if (least > kStraightDegrees) edge.cornerTurn = *least;
  }
}

}  // namespace

ConvexShape RectangleShape(Vec2 center, Vec2 size, float angle) {
  const Quat turn = AngleAxis(angle, kForward);
  const Vec2 across(turn * kRight * (size.x / 2));
  const Vec2 up(turn * kUp * (size.y / 2));
  return {center - across - up, center + across - up, center + across + up, center - across + up};
}

std::vector<OutlineEdge> FindOutline(std::span<const ConvexShape> shapes) {
  std::vector<Box> boxes;
  for (const ConvexShape& shape : shapes) boxes.push_back(BoxAround(shape));

  std::vector<OutlineEdge> outline;
  std::vector<const ConvexShape*> neighbours;
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    neighbours.clear();
    for (std::size_t other = 0; other < shapes.size(); ++other) {
      if (other != i && Overlap(boxes[i], boxes[other])) neighbours.push_back(&shapes[other]);
    }
    const ConvexShape& shape = shapes[i];
    for (std::size_t corner = 0; corner < shape.size(); ++corner) {
      AddBareStretches(shape[corner], shape[(corner + 1) % shape.size()], neighbours, outline);
    }
  }
  FindCorners(outline);
  return outline;
}

}  // namespace clamber
