/*
 * Measures outlines and the backdrop by totals instead of by exact edges, so the checks do not
 * depend on where an outline starts or how it is split. A shared side left in an outline would add
 * to its length, and a false corner to its turns.
 */
#include "content/level/walls/wall_outline.h"

#include <gmock/gmock.h>

#include "content/level/walls/backdrop.h"
#include "platform/geometry/polygon.h"

namespace clamber {
namespace {

TEST(WallOutlineTest, TouchingAndOverlappingShapesHaveOneOutline) {
  const ConvexShape square = RectangleShape({1, 1}, {2, 2});
  // Inner corners add no turn. The ledge stands out by 1, so the length is 8 + 1 + 1 = 10, and six
  // of the eight corners are outer ones: 6 x 90 = 540. The gap of 0.005 counts as touching.
  const struct {
    const char* name;
    ConvexShape other;
    float length;
    float outerTurns;
  } cases[] = {
      {"apart", RectangleShape({5, 1}, {2, 2}), 16, 720},
      {"side by side", RectangleShape({3, 1}, {2, 2}), 12, 360},
      {"a hair apart", RectangleShape({3.005, 1}, {2, 2}), 12, 360},
      {"inside", RectangleShape({1, 1}, {1, 1}, 30), 8, 360},
      {"a ledge", RectangleShape({2, 1}, {2, 1}), 10, 540},
      {"corner to corner", RectangleShape({3, 3}, {2, 2}), 16, 540},
      {"a roof", {{0, 2}, {2, 2}, {0, 3.5}}, 10, 360},
  };
  for (const auto& test : cases) {
    float length = 0;
    float turns = 0;
    for (const OutlineEdge& edge : FindOutline(std::vector{square, test.other})) {
      length += Distance(edge.from, edge.to);
      turns += edge.cornerTurn;
    }
    EXPECT_NEAR(length, test.length, 0.05) << test.name;
    EXPECT_NEAR(turns, test.outerTurns, 0.5) << test.name;
  }
}

TEST(WallOutlineTest, TheConvexPiecesOfAConcaveWallShowNoSeam) {
  const std::vector<Vec2> u{{0, 0}, {5, 0}, {5, 5}, {4, 5}, {4, 1}, {1, 1}, {1, 5}, {0, 5}};
  const struct {
    const char* name;
    std::vector<ConvexShape> pieces;
    float length;
    float outerTurns;
  } cases[] = {
      // Six outer corners.
      {"a U", PartitionIntoConvex(u, kWallTouching).pieces, 28, 540},
      // A curve is often cut into slivers that fan out from one corner. Just outside a cut, the
      // sliver beside it has come to its point before the corner.
      {"slivers at a corner",
       {{{0, 0}, {4, 0}, {4, 4}}, {{0, 0}, {4, 4}, {2.2F, 4}}, {{0, 0}, {2.2F, 4}, {0, 4}}},
       16,
       360},
  };
  for (const auto& test : cases) {
    // A wall left in one piece would have no seam to check.
    ASSERT_GT(test.pieces.size(), 1U) << test.name;
    float length = 0;
    float turns = 0;
    for (const OutlineEdge& edge : FindOutline(test.pieces)) {
      length += Distance(edge.from, edge.to);
      turns += edge.cornerTurn;
    }
    EXPECT_NEAR(length, test.length, 0.05) << test.name;
    EXPECT_NEAR(turns, test.outerTurns, 0.5) << test.name;
  }
}

TEST(WallOutlineTest, TheBackdropFillsWhatTheWallsLeaveOpenAndLittleElse) {
  // The first wall reaches 1 past the map's left edge and contains the second, so the two cover 3
  // x 10 = 30 of the 100. The triangle covers 25.
  const std::vector<ConvexShape> walls{RectangleShape({1, 5}, {4, 10}),
                                       RectangleShape({2, 5}, {2, 3}),
                                       {{10, 0}, {10, 10}, {5, 10}}};
  const MeshPtr backdrop = BuildBackdropMesh(walls, {10, 10});
  float area = 0;
  for (std::size_t i = 0; i < backdrop->vertices().size(); i += 4) {
    // Four vertices make a tile, and the first and third are opposite corners, so their difference
    // is its width and height. Overlapping tiles would be counted twice and raise the sum.
    const Vec3 tile = backdrop->vertices()[i + 2].position - backdrop->vertices()[i].position;
    area += tile.x * tile.y;
  }
  // 45 are open, and each of ten rows reaches a quarter behind the slope.
  EXPECT_NEAR(area, 47.5, 0.1);
}

}  // namespace
}  // namespace clamber
