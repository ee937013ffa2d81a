/*
 * Builds a level as a list of map objects: start, finish and route first, then the walls as
 * polygons on both sides of a slightly lengthened copy of the line, and a cap across each end.
 * Everything passes through Add, which numbers the object and grows the map. The line needs at
 * least two points.
 */
#include "playtest/course.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace clamber::playtest {
namespace {

constexpr float kWallThickness = 1.5F;
constexpr float kEndGap = 2.5F;  // From the start or finish to the end of the corridor.
constexpr float kMapMargin = 10;

Vec2 LeftOf(Vec2 direction) { return {-direction.y, direction.x}; }

std::string HeadingOf(Vec2 direction) {
  if (std::abs(direction.x) > std::abs(direction.y)) return direction.x > 0 ? "right" : "left";
  return direction.y > 0 ? "up" : "down";
}

/// From a point of the line to the corner of a parallel one unit to its left.
Vec2 Mitre(const std::vector<Vec2>& line, std::size_t i) {
  const Vec2 before = i > 0 ? Normalized(line[i] - line[i - 1]) : Vec2();
  const Vec2 after = i + 1 < line.size() ? Normalized(line[i + 1] - line[i]) : Vec2();
  // Going right and then up gives (1, 1), turned left (-1, 1), over 1 + 0: one unit left and one
  // up from the corner. At either end the missing leg is zero, which leaves the plain normal. Legs
  // must not double straight back, as the divisor would be 0.
  return LeftOf(before + after) / (1 + glm::dot(before, after));
}

}  // namespace

Course::Course(const std::vector<Vec2>& line, float width, Sides sides) {
  // Done for the whole line, as AddShape makes room only for a shape's first point.
  for (const Vec2& point : line) MakeRoomFor(point);
  const Vec2 heading = Normalized(line[1] - line[0]);
  const Vec2 arrival = Normalized(line.back() - line[line.size() - 2]);
  Add("start", line.front()).properties.push_back({"heading", HeadingOf(heading)});
  Add("finish", line.back());
  AddShape("route", TiledShape::Polyline, line);

  std::vector<Vec2> corridor = line;
  // Lengthening the end legs along themselves keeps their directions, and so the mitres.
  corridor.front() -= heading * kEndGap;
  corridor.back() += arrival * kEndGap;
  const std::size_t legs = line.size() - 1;
  AddWalls(corridor, sides == Sides::Right ? 1 : legs, width / 2);
  AddWalls(corridor, sides == Sides::Left ? 1 : legs, -width / 2);
  AddCap(corridor.front(), -heading, width);
  AddCap(corridor.back(), arrival, width);
}

TiledObject& Course::Add(std::string type, Vec2 position, Vec2 size) {
  MakeRoomFor(position);
  _map.objects.push_back({.id = static_cast<int>(_map.objects.size()) + 1,
                          .type = std::move(type),
                          .shape = size == Vec2() ? TiledShape::Point : TiledShape::Rectangle,
                          .position = position,
                          .size = size});
  return _map.objects.back();
}

TiledObject& Course::finish() {
  return *std::find_if(_map.objects.begin(), _map.objects.end(),
                       [](const TiledObject& object) { return object.type.ends_with("finish"); });
}

void Course::MakeRoomFor(Vec2 point) {
  _map.size = glm::max(_map.size, Vec2Int(point + kMapMargin));
}

void Course::AddShape(std::string type, TiledShape shape, std::vector<Vec2> points) {
  TiledObject& object = Add(std::move(type), points.front());
  object.shape = shape;
  object.points = std::move(points);
}

void Course::AddWalls(const std::vector<Vec2>& line, std::size_t legs, float offset) {
  // For a width of 4 the offsets are 2 and -2, and the outer faces lie at 3.5 and -3.5.
  const float outer = offset + Sign(offset) * kWallThickness;
  for (std::size_t i = 0; i < legs; ++i) {
    const Vec2 from = Mitre(line, i);
    const Vec2 to = Mitre(line, i + 1);
    AddShape("wall", TiledShape::Polygon,
             {line[i] + from * offset, line[i + 1] + to * offset, line[i + 1] + to * outer,
              line[i] + from * outer});
  }
}

void Course::AddCap(Vec2 end, Vec2 outwards, float width) {
  // Reaches over the walls' thickness too, so that the cap closes the corners.
  const Vec2 across = LeftOf(outwards) * (width / 2 + kWallThickness);
  const Vec2 depth = outwards * kWallThickness;
  AddShape("wall", TiledShape::Polygon,
           {end - across, end + across, end + across + depth, end - across + depth});
}

}  // namespace clamber::playtest
