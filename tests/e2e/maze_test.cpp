/*
 * Generates a maze from a fixed seed and has the bot win it.
 */
#include "content/level/maze_map.h"
#include "game_test.h"
#include "playtest/bot/bot.h"

namespace clamber {
namespace {

using MazeTest = GameTest;

TEST_F(MazeTest, AGeneratedMazeCanBeWon) {
  std::string file;
  {
    // Confined to this block, so that it has ended before Launch starts the game.
    const Application tool({.seed = 5});
    file = dataFolder.Write("maze.tmx", WriteTiledMap(GenerateMazeMap({.rooms = {4, 3}})));
  }
  EXPECT_EQ(NameOf(playtest::PlayLevel(Launch({.levelFile = file})).outcome), "won");
}

}  // namespace
}  // namespace clamber
