/*
 * Has a LevelGenerator lay out a maze as temporary scene objects, reads them back as map objects
 * and destroys them. Wall cells are merged into long rectangles, then a floor, a roof and, if
 * needed, a strip on the right fill the map out to whole tiles. The list holds walls first, then
 * markers, then the route, and is numbered from 1 at the end.
 */
#include "content/level/maze_map.h"

#include <cmath>

#include "gameplay/generator/level_generator.h"

namespace clamber {
namespace {

/// Solid ground below the maze and a roof above it keep the creature clear of the screen's buttons.
constexpr float kBorder = 4;

// Makes a template that does nothing but name its object. GenerateMazeMap tells walls from markers
// by these names and uses a marker's name as its type.
Template Named(std::string name) {
  return [name = std::move(name)](GameObject& object) { object.SetName(name); };
}

TiledObject Wall(Vec2 center, Vec2 size) {
  return {.type = "wall", .shape = TiledShape::Rectangle, .position = center, .size = size};
}

/// Joins each wall to an earlier one that it continues along `axis`.
std::vector<TiledObject> Merged(const std::vector<TiledObject>& walls, int axis) {
  const auto same = [](float a, float b) { return std::abs(a - b) < 1e-2F; };
  const int across = 1 - axis;
  std::vector<TiledObject> merged;
  for (const TiledObject& wall : walls) {
    // A match lies on the same line, is equally thick and ends where this wall begins. The
    // distance is signed, so walls have to come in rising order along the axis to be joined. Cells
    // of size 1 at 0.5, 1.5 and 2.5 grow into one of size 3 at 1.5.
    const auto run = std::find_if(merged.rbegin(), merged.rend(), [&](const TiledObject& other) {
      const Vec2 apart = wall.position - other.position;
      return same(apart[across], 0) && same(wall.size[across], other.size[across]) &&
             same(apart[axis], (wall.size[axis] + other.size[axis]) / 2);
    });
    if (run == merged.rend()) {
      merged.push_back(wall);
    } else {
      // Moving the centre by half of the added length keeps the near end in place.
      run->position[axis] += wall.size[axis] / 2;
      run->size[axis] += wall.size[axis];
    }
  }
  return merged;
}

std::string HeadingOf(const std::vector<Vec2>& route) {
  // A route without a second room has no step to go by and counts as leading up.
  const Vec2 step = route.size() > 1 ? route[1] - route[0] : Vec2(0, 1);
  if (step.x > 0) return "right";
  return step.y > 0 ? "up" : "down";
}

}  // namespace

TiledMap GenerateMazeMap(const MazeSettings& settings) {
  GameObject& layout = CreateObject("Maze");
  auto& generator = layout.Add<LevelGenerator>({.sizeX = settings.rooms.x,
                                                .sizeY = settings.rooms.y,
                                                .roomSizeX = settings.roomCells.x,
                                                .roomSizeY = settings.roomCells.y,
                                                .wallScale = Vec3(settings.cellSize),
                                                .wallsParent = layout,
                                                .wallPrefab = Named("wall"),
                                                .startPoint = Named("start"),
                                                .endPoint = Named("finish")});
  generator.GenerateMap();

  // Moves cell centres so that a cell at the generator's origin has its left edge at x 0 and its
  // lower edge on the floor: with cells of size 1 it comes to (0.5, 4.5).
  const Vec2 shift = Vec2(0, kBorder) + settings.cellSize / 2;
  std::vector<Vec2> route;
  for (const Vec3& room : generator.route()) route.push_back(Vec2(room) + shift);

  std::vector<TiledObject> cells;
  std::vector<TiledObject> markers;
  for (const GameObject* child : layout.children()) {
    const Vec2 position = Vec2(child->position()) + shift;
    if (child->name() == "wall") {
      cells.push_back(Wall(position, Vec2(child->localScale())));
    } else {
      markers.push_back({.type = child->name(), .position = position});
    }
  }
  // The generator goes with the layout, so the route and the children have to be copied before
  // this.
  DestroyImmediately(layout);
  markers.front().properties.push_back({"heading", HeadingOf(route)});

  const Vec2 maze = Vec2(settings.rooms * settings.roomCells) * settings.cellSize;
  // Rounding up leaves a rest that the roof and the right-hand strip take. With 3 by 4 rooms of 6
  // by 6 cells of 0.9, the maze is 16.2 by 21.6, the map 17 by 30, the roof 4.4 and the strip 0.8.
  const Vec2 size = glm::ceil(maze + Vec2(0, 2 * kBorder));
  const float roof = size.y - kBorder - maze.y;
  // Columns are joined first, then equal columns side by side.
  TiledMap map{.fileName = "maze", .size = size, .objects = Merged(Merged(cells, 1), 0)};
  map.objects.push_back(Wall({size.x / 2, kBorder / 2}, {size.x, kBorder}));
  map.objects.push_back(Wall({size.x / 2, size.y - roof / 2}, {size.x, roof}));
  if (const float spare = size.x - maze.x; spare > 0.05F) {
    map.objects.push_back(Wall({size.x - spare / 2, size.y / 2}, {spare, size.y}));
  }
  map.objects.insert(map.objects.end(), markers.begin(), markers.end());
  if (route.size() > 1) {
    map.objects.push_back(
        {.type = "route", .shape = TiledShape::Polyline, .position = route[0], .points = route});
  }
  int id = 0;
  for (TiledObject& object : map.objects) object.id = ++id;
  return map;
}

}  // namespace clamber
