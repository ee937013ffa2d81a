/*
 * Builds maps for several grid sizes and seeds and proves each one playable from the outside. Wall
 * positions are turned back into grid cells, then a flood fill walks the free cells from the start
 * marker. The end has to be among the cells reached, and the fill must not touch the outer ring.
 */
#include "gameplay/generator/level_generator.h"

#include <set>

#include "platform/core/random.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using Cell = std::pair<int, int>;

class LevelGeneratorTest : public AppTest {
 protected:
  static constexpr Vec3 kScale{2, 3, 1};
  static constexpr int kRoom = 3;

  LevelGenerator& Make(int sizeX, int sizeY) {
    GameObject& object = CreateObject("Layout");
    return object.Add<LevelGenerator>({
        .sizeX = sizeX,
        .sizeY = sizeY,
        .roomSizeX = kRoom,
        .roomSizeY = kRoom,
        .wallScale = kScale,
        .wallsParent = object,
        .wallPrefab = [](GameObject& wall) { wall.SetName("wall"); },
        .startPoint = [](GameObject& marker) { marker.SetName("start"); },
        .endPoint = [](GameObject& marker) { marker.SetName("end"); },
    });
  }

  static Cell CellOf(const GameObject& object) {
    // Undoes the wall scale; rounding absorbs float error. A wall at (4, 9) becomes cell (2, 3).
    const Vec2Int cell(glm::round(object.position() / kScale));
    return {cell.x, cell.y};
  }
};

// In a long row of rooms, ten random tries often miss the only way on.
TEST_F(LevelGeneratorTest, TheEndIsAlwaysReachedAndTheBorderIsClosed) {
  for (const Vec2Int& size : {Vec2Int(1, 1), Vec2Int(1, 4), Vec2Int(40, 1), Vec2Int(5, 4)}) {
    LevelGenerator& generator = Make(size.x, size.y);
    const GameObject& layout = generator.gameObject();
    for (int seed = 0; seed < 8; ++seed) {
      Random::Seed(seed);
      generator.GenerateMap();

      std::set<Cell> walls;
      for (const GameObject* child : layout.children()) {
        if (child->name() == "wall") {
          // One generator serves all eight seeds, so two walls in the same cell mean that the
          // previous map was not cleared.
          ASSERT_TRUE(walls.insert(CellOf(*child)).second) << "the last map was left standing";
        }
      }
      const Cell start = CellOf(*layout.FindChild("start"));
      const Cell end = CellOf(*layout.FindChild("end"));
      EXPECT_EQ(start.first, 1);
      // One cell inside the right border: five rooms of three cells span columns 0 to 14, so the
      // end is in column 13.
      EXPECT_EQ(end.first, size.x * kRoom - 2);

      std::set<Cell> reached;
      for (std::vector<Cell> open{start}; !open.empty();) {
        const auto [x, y] = open.back();
        open.pop_back();
        if (walls.contains({x, y}) || !reached.insert({x, y}).second) continue;
        // A gap in the border puts a border cell into the fill and fails here, which also stops
        // the fill from running on across the endless plane outside.
        ASSERT_TRUE(x > 0 && y > 0 && x < size.x * kRoom - 1 && y < size.y * kRoom - 1);
        open.insert(open.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
      }
      EXPECT_TRUE(reached.contains(end)) << size.x << "x" << size.y << ", seed " << seed;
      EXPECT_EQ(generator.route().back(), layout.FindChild("end")->position());
    }
  }
}

TEST_F(LevelGeneratorTest, RefusesAnEmptyGrid) {
  EXPECT_THROW(Make(0, 3).GenerateMap(), ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace clamber
