// The levels in assets/levels.json, taken together.
#include <algorithm>
#include <bitset>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <fmt/ranges.h>

#include "common/levels/levels_data.h"
#include "content/data/game_data.h"
#include "content/level/level_description.h"
#include "content/level/objects/piece_types.h"
#include "gameplay/levels/levels_container.h"
#include "platform/assets/data_node.h"
#include "platform/tiled/tiled_map.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using LevelListTest = AppTest;

std::vector<std::string> LevelPaths() {
  std::vector<std::string> paths;
  for (const DataNode& file : DataNode::Load("levels.json")["levels"].Items()) {
    paths.push_back(Folders::assets() + "/levels/" + file.AsString());
  }
  return paths;
}

/// The object types in each level.
std::vector<std::set<std::string>> TypesByLevel() {
  std::vector<std::set<std::string>> levels;
  for (const std::string& path : LevelPaths()) {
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

// What a player sees of a level before steering: the solid within this distance of the start.
constexpr float kOpeningRadius = 6;
// The opening is sampled on a grid of cells this wide, fine enough that a wall moved by a quarter
// of a unit changes the count.
constexpr float kOpeningCell = 0.05F;
constexpr int kOpeningCells = static_cast<int>(2 * kOpeningRadius / kOpeningCell);
using Opening = std::bitset<kOpeningCells * kOpeningCells>;

bool Inside(const ConvexShape& shape, Vec2 point) {
  for (std::size_t i = 0; i < shape.size(); ++i) {
    const Vec2 edge = shape[(i + 1) % shape.size()] - shape[i];
    const Vec2 offset = point - shape[i];
    if (edge.x * offset.y - edge.y * offset.x < 0) return false;
  }
  return true;
}

/// Which cells of the disc round the start are solid, in the world's axes and with the start at
/// the centre. The world beyond the map's edge is solid too.
Opening OpeningOf(const LevelDescription& level) {
  const Vec2 start(level.start.position);
  std::vector<const ConvexShape*> near;
  for (const LevelWall& wall : level.walls) {
    Vec2 low = wall.shape.front();
    Vec2 high = low;
    for (const Vec2& corner : wall.shape) {
      low = glm::min(low, corner);
      high = glm::max(high, corner);
    }
    const bool reaches = glm::all(glm::lessThan(low, start + kOpeningRadius)) &&
                         glm::all(glm::greaterThan(high, start - kOpeningRadius));
    if (reaches) near.push_back(&wall.shape);
  }
  Opening solid;
  for (int row = 0; row < kOpeningCells; ++row) {
    for (int column = 0; column < kOpeningCells; ++column) {
      const Vec2 offset = (Vec2(column, row) + 0.5F) * kOpeningCell - kOpeningRadius;
      if (Length(offset) > kOpeningRadius) continue;
      const Vec2 point = start + offset;
      const bool outside =
          point.x < 0 || point.y < 0 || point.x > level.size.x || point.y > level.size.y;
      solid[row * kOpeningCells + column] =
          outside || std::any_of(near.begin(), near.end(),
                                 [&](const ConvexShape* shape) { return Inside(*shape, point); });
    }
  }
  return solid;
}

// Two levels open alike when the walls round their starts differ by less than a tenth of the area
// of the larger: the area that is solid in one and open in the other (their symmetric difference,
// clipped to the disc) is compared with that of the solid of each.
TEST_F(LevelListTest, NoLevelOpensLikeMoreThanOneOther) {
  constexpr double kAlike = 0.1;
  const std::vector<std::string> paths = LevelPaths();
  std::vector<Opening> openings;
  std::vector<std::string> names;
  for (const std::string& path : paths) {
    const LevelDescription level = ReadLevel(path);
    openings.push_back(OpeningOf(level));
    names.push_back(std::filesystem::path(path).filename().string());
  }

  std::vector<std::vector<std::string>> alike(paths.size());
  for (std::size_t a = 0; a < paths.size(); ++a) {
    for (std::size_t b = a + 1; b < paths.size(); ++b) {
      const double differ = static_cast<double>((openings[a] ^ openings[b]).count());
      const double larger = static_cast<double>(std::max(openings[a].count(), openings[b].count()));
      if (differ < kAlike * larger) {
        alike[a].push_back(fmt::format("{} ({:.2f})", names[b], differ / larger));
        alike[b].push_back(fmt::format("{} ({:.2f})", names[a], differ / larger));
      }
    }
  }
  for (std::size_t level = 0; level < paths.size(); ++level) {
    EXPECT_LE(alike[level].size(), 1U)
        << names[level] << " opens like " << fmt::format("{}", fmt::join(alike[level], ", "));
  }
}

}  // namespace
}  // namespace clamber
