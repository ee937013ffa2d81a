// The levels in assets/levels.json, taken together.
#include <set>
#include <string>
#include <vector>

#include "common/levels/levels_data.h"
#include "content/data/game_data.h"
#include "content/level/objects/piece_types.h"
#include "gameplay/levels/levels_container.h"
#include "platform/assets/data_node.h"
#include "platform/tiled/tiled_map.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using LevelListTest = AppTest;

/// The object types in each level.
std::vector<std::set<std::string>> TypesByLevel() {
  std::vector<std::set<std::string>> levels;
  for (const DataNode& file : DataNode::Load("levels.json")["levels"].Items()) {
    const std::string path = Folders::assets() + "/levels/" + file.AsString();
    const TiledMap map = ParseTiledMap(ReadAssetFile(path), path);
    std::set<std::string>& types = levels.emplace_back();
    for (const TiledObject& object : map.objects) types.insert(object.type);
  }
  return levels;
}

TEST_F(LevelListTest, EveryObjectTypeIsUsed) {
  std::set<std::string> used;
  for (const auto& types : TypesByLevel()) used.insert(types.begin(), types.end());

  EXPECT_THAT(used, testing::Contains("ice"));
  for (const PieceType& type : PieceTypes()) EXPECT_THAT(used, testing::Contains(type.name));
}

TEST_F(LevelListTest, AfterTheLastLevelAllComeBackButThoseThatTeach) {
  constexpr int kDraws = 100;
  GameData::Load();
  GameData::levelsContainer().Inject();
  LevelsData& record = GameData::levels();

  const auto levels = TypesByLevel();
  std::set<int> withoutHints;
  for (int id = 0; id < std::ssize(levels); ++id) {
    ASSERT_EQ(record.idLevel(), id);
    if (!levels[id].contains("hint")) withoutHints.insert(id);
    record.LevelCompleted();
  }

  std::set<int> drawn;
  for (int draw = 0; draw < kDraws; ++draw) {
    drawn.insert(record.idLevel());
    record.LevelCompleted();
  }
  EXPECT_EQ(drawn, withoutHints);
}

}  // namespace
}  // namespace clamber
