// Writes a random maze as a level. The same flags give the same file.

#include <cstdlib>

#include "content/level/maze_map.h"
#include "platform/app/application.h"
#include "platform/app/command_line.h"
#include "platform/storage/durable_file.h"

// Reads the flags into the maze's and the application's settings, then generates the map and
// writes it. A flag's range is given next to it, so the generator gets sizes within these bounds.
int main(int argc, char** argv) {
  using namespace clamber;
  constexpr int kMostRooms = 30;
  // Room sizes count the walls, so 3 cells leave one open between two walls.
  constexpr int kFewestCells = 3;
  constexpr int kMostCells = 20;

  MazeSettings maze;
  ApplicationSettings settings;
  std::string output;
  CommandLine commandLine("make-maze", "Writes a random maze as a level; see docs/levels.md.");
  commandLine.AddText({"--output", "FILE.tmx", "The map to write", true}, output);
  commandLine.AddNumber({"--rooms-x", "N", "Rooms across [3]"}, maze.rooms.x, 1, kMostRooms);
  commandLine.AddNumber({"--rooms-y", "N", "Rooms up [4]"}, maze.rooms.y, 1, kMostRooms);
  commandLine.AddNumber({"--room-width", "N", "Cells across a room, with its walls [6]"},
                        maze.roomCells.x, kFewestCells, kMostCells);
  commandLine.AddNumber({"--room-height", "N", "Cells up a room, with its walls [6]"},
                        maze.roomCells.y, kFewestCells, kMostCells);
  commandLine.AddNumber({"--scale", "TILES", "The side of a cell [1]"}, maze.cellSize, 0.25F, 4.0F);
  // The type is spelled out so that the limits 0 and UINT64_MAX both take on the seed's 64 bits.
  commandLine.AddNumber<std::uint64_t>({"--seed", "N", "The random seed [0]"}, settings.seed, 0,
                                       UINT64_MAX);
  if (const auto status = commandLine.Parse(argc, argv)) return *status;

  try {
    // The seed goes in with the application's settings and is not passed to the generator, so this
    // object has to exist before the maze is made.
    const Application application(settings);
    // The map is complete before ReplaceFile is called, so a failure in generating it leaves an
    // existing file as it was.
    ReplaceFile(output, WriteTiledMap(GenerateMazeMap(maze)));
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    return commandLine.Fail(error.what(), EXIT_FAILURE);
  }
}
