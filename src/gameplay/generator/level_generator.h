// A designer's tool for rough layouts: it joins a grid of rooms by random passages into a maze, and
// builds its walls cell by cell, with the start in the leftmost column and the end in the
// rightmost.
#pragma once

#include <array>
#include <vector>

#include "platform/scene/scene.h"

namespace clamber {

class LevelGenerator final : public Component {
 public:
  struct Config {
    int sizeX = 3;      ///< Rooms across,
    int sizeY = 4;      ///< and up.
    int roomSizeX = 6;  ///< Cells of a room across, its two walls included,
    int roomSizeY = 6;  ///< and up.
    Vec3 wallScale{1};  ///< The size of a cell. The first cell is centred on the world's origin.
    Ref<GameObject> wallsParent;
    Template wallPrefab;
    Template startPoint;  ///< Either marker may be left empty.
    Template endPoint;
  } config;

  /// Replaces all that is under `wallsParent`. Every size must be at least 1.
  void GenerateMap();
  void ClearMap();

  /// The centres of the rooms that lead from the start to the end of the last map.
  [[nodiscard]] const std::vector<Vec3>& route() const { return _route; }

 private:
  struct Room {
    bool visited = false;
    std::array<bool, 4> open{};  ///< Right, up, down, left.
  };

  void SolveRooms();
  void MakeWalls();
  void SpawnWalls();

  /// Opens a passage to a neighbour that has not been visited, and moves `room` there.
  bool TryStep(Vec2Int& room, int direction);
  bool StepAtRandom(Vec2Int& room);
  bool StepAnywhere(Vec2Int& room);

  Room& RoomAt(Vec2Int room) { return _rooms[room.x][room.y]; }
  [[nodiscard]] Vec3 CenterOf(Vec2Int room) const;

  Vec2Int _startRoom;
  Vec2Int _endRoom;
  std::vector<std::vector<Room>> _rooms;
  std::vector<std::vector<bool>> _map;  ///< True for a wall cell.
  std::vector<Vec3> _route;
};

}  // namespace clamber
