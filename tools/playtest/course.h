// Small levels made in code, for tests and benchmarks: a corridor around a line, with the start
// near one end and the finish near the other.
#pragma once

#include <string>
#include <vector>

#include "platform/tiled/tiled_map.h"

namespace clamber::playtest {

class Course {
 public:
  /// As seen when travelling along the line.
  enum class Sides { Both, Left, Right };

  /// `line` becomes the route, and must keep a few units clear of the axes. Its first leg has to be
  /// level or upright, and always has both walls.
  explicit Course(const std::vector<Vec2>& line, float width = 4, Sides sides = Sides::Both);

  /// A point, or with a size a rectangle about `position`. The reference lasts until the next Add.
  TiledObject& Add(std::string type, Vec2 position, Vec2 size = {});

  /// The reference lasts until the next Add.
  TiledObject& finish();

  /// The contents of a level file.
  [[nodiscard]] std::string ToText() const { return WriteTiledMap(_map); }

 private:
  void MakeRoomFor(Vec2 point);
  void AddShape(std::string type, TiledShape shape, std::vector<Vec2> points);
  /// Along the first `legs` of the line, `offset` to its left.
  void AddWalls(const std::vector<Vec2>& line, std::size_t legs, float offset);
  void AddCap(Vec2 end, Vec2 outwards, float width);

  TiledMap _map;
};

}  // namespace clamber::playtest
