/*
 * Plays maps from Tiled files to their end with the bot and expects a win, once for each named
 * example map and once for a maze generated under a fixed seed.
 */
#include "content/level/maze_map.h"
#include "game_test.h"
#include "playtest/bot/bot.h"

namespace clamber {
namespace {

class ExampleMapTest : public GameTest, public testing::WithParamInterface<const char*> {};

TEST_P(ExampleMapTest, CanBeWon) {
  const std::string file = std::string(CLAMBER_EXAMPLE_LEVELS "/") + GetParam() + ".tmx";
  EXPECT_EQ(NameOf(playtest::PlayLevel(Launch({.levelFile = file})).outcome), "won");
}

INSTANTIATE_TEST_SUITE_P(, ExampleMapTest,
                         testing::Values("blades", "cave", "doors", "liquids", "machines",
                                         "timed-hazards"));

using MazeTest = GameTest;

TEST_F(MazeTest, AGeneratedMazeCanBeWon) {
  std::string file;
  {
    // The block ends this Application before the game is launched; the path in `file` outlives it.
    const Application tool({.seed = 5});
    file = dataFolder.Write("maze.tmx", WriteTiledMap(GenerateMazeMap({.rooms = {4, 3}})));
  }
  EXPECT_EQ(NameOf(playtest::PlayLevel(Launch({.levelFile = file})).outcome), "won");
}

}  // namespace
}  // namespace clamber
