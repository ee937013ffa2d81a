/*
 * Carves a maze by a depth-first walk over a grid of rooms, then turns it into wall cells and
 * spawns a prefab for each. The stages of GenerateMap feed one another, so their order is fixed:
 * the walk fills the rooms and the route, the map is read from the rooms' open sides, and spawning
 * reads the map.
 */
#include "gameplay/generator/level_generator.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/random.h"

namespace clamber {
namespace {

/// Opposite directions add up to Left.
enum Direction { Right, Up, Down, Left, DirectionCount };
// Indexed by Direction, as Room::open is, so the order must match the enum.
constexpr std::array<Vec2Int, DirectionCount> kSteps{{{1, 0}, {0, 1}, {0, -1}, {-1, 0}}};
constexpr int kTries = 10;

}  // namespace

void LevelGenerator::GenerateMap() {
  // Checked before ClearMap, so a bad size leaves the old layout standing.
  if (std::min({config.sizeX, config.sizeY, config.roomSizeX, config.roomSizeY}) < 1) {
    throw ArgumentOutOfRangeError("Every size of a layout must be at least 1");
  }
  ClearMap();
  SolveRooms();
  MakeWalls();
  SpawnWalls();
}

void LevelGenerator::ClearMap() {
  // The loop relies on each destruction taking the child out of this list at once; with a deferred
  // one it would never end.
  const std::vector<GameObject*>& children = config.wallsParent->children();
  while (!children.empty()) DestroyImmediately(*children.back());
}

void LevelGenerator::SolveRooms() {
  _startRoom = {0, Random::Range(0, config.sizeY)};
  _endRoom = {config.sizeX - 1, Random::Range(0, config.sizeY)};
  _rooms.assign(config.sizeX, std::vector<Room>(config.sizeY));
  _route.clear();

  RoomAt(_startRoom).visited = true;
  std::vector<Vec2Int> stack{_startRoom};
  while (!stack.empty()) {
    Vec2Int room = stack.back();
    // The stack holds the rooms from the start to this one, so it is the route itself. The empty
    // test keeps the first arrival, as backtracking can bring the end to the top again.
    if (room == _endRoom && _route.empty()) {
      for (const Vec2Int& onTheWay : stack) _route.push_back(CenterOf(onTheWay));
    }
    // Random tries can miss a way on, so no room is given up on them alone until the end is found.
    if (StepAtRandom(room) || (_route.empty() && StepAnywhere(room))) {
      // The step has moved `room`, so this pushes the neighbour.
      stack.push_back(room);
    } else {
      stack.pop_back();
    }
  }
  Log::Info("Rooms generated");
}

bool LevelGenerator::TryStep(Vec2Int& room, int direction) {
  const Vec2Int next = room + kSteps[direction];
  const bool onGrid = next.x >= 0 && next.y >= 0 && next.x < config.sizeX && next.y < config.sizeY;
  if (!onGrid || RoomAt(next).visited) return false;
  RoomAt(room).open[direction] = true;
  // Both sides are opened, since each room has its own wall: a step Up (1) opens Down (3 - 1 = 2)
  // in the next room.
  RoomAt(next).open[Left - direction] = true;
  RoomAt(next).visited = true;
  room = next;
  return true;
}

bool LevelGenerator::StepAtRandom(Vec2Int& room) {
  int direction = -1;
  for (int i = 0; i < kTries; ++i) {
    // A direction that has just failed is not drawn twice running; the initial -1 leaves the first
    // draw free.
    const int previous = direction;
    while (direction == previous) direction = Random::Range(0, int{DirectionCount});
    if (TryStep(room, direction)) return true;
  }
  return false;
}

bool LevelGenerator::StepAnywhere(Vec2Int& room) {
  for (int direction = 0; direction < DirectionCount; ++direction) {
    if (TryStep(room, direction)) return true;
  }
  return false;
}

void LevelGenerator::MakeWalls() {
  const Vec2Int roomSize(config.roomSizeX, config.roomSizeY);
  const Vec2Int size = Vec2Int(config.sizeX, config.sizeY) * roomSize;
  _map.assign(size.x, std::vector<bool>(size.y));
  for (int x = 0; x < size.x; ++x) {
    for (int y = 0; y < size.y; ++y) {
      const auto& open = RoomAt(Vec2Int(x, y) / roomSize).open;
      const Vec2Int cell = Vec2Int(x, y) % roomSize;
      // With rooms of 6 cells, x = 6 is cell 0 of room 1, a wall if that room is closed to the
      // left. A corner stays a wall while either of its sides is closed.
      _map[x][y] = (cell.x == 0 && !open[Left]) || (cell.x == roomSize.x - 1 && !open[Right]) ||
                   (cell.y == 0 && !open[Down]) || (cell.y == roomSize.y - 1 && !open[Up]);
    }
  }
  Log::Info("Walls generated");
}

void LevelGenerator::SpawnWalls() {
  GameObject* parent = &*config.wallsParent;
  for (std::size_t x = 0; x < _map.size(); ++x) {
    for (std::size_t y = 0; y < _map[x].size(); ++y) {
      if (!_map[x][y]) continue;
      Instantiate(config.wallPrefab, Vec3(x, y, 0) * config.wallScale, {}, parent)
          .SetLocalScale(config.wallScale);
    }
  }
  // The markers share the walls' parent, so the next ClearMap removes them too.
  if (config.startPoint) Instantiate(config.startPoint, CenterOf(_startRoom), {}, parent);
  if (config.endPoint) Instantiate(config.endPoint, CenterOf(_endRoom), {}, parent);
  Log::Info("Walls spawned");
}

Vec3 LevelGenerator::CenterOf(Vec2Int room) const {
  // With rooms of 6 cells, room 1 covers cells 6 to 11, and (1 + 0.5) * 6 - 0.5 = 8.5 is their
  // middle. The last 0.5 is taken off because cells are centred on whole numbers.
  const Vec2 cell = (Vec2(room) + 0.5F) * Vec2(config.roomSizeX, config.roomSizeY) - 0.5F;
  return Vec3(cell, 0) * config.wallScale;
}

}  // namespace clamber
