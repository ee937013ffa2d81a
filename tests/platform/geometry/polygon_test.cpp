#include "platform/geometry/polygon.h"

#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

namespace clamber {
namespace {

constexpr float kTolerance = 0.01F;

bool Inside(const std::vector<Vec2>& piece, Vec2 point) {
  for (std::size_t i = 0; i < piece.size(); ++i) {
    const Vec2 edge = piece[(i + 1) % piece.size()] - piece[i];
    const Vec2 offset = point - piece[i];
    if (edge.x * offset.y - edge.y * offset.x <= 0) return false;
  }
  return true;
}

/// Even-odd, for any simple outline.
bool InsideOutline(const std::vector<Vec2>& outline, Vec2 point) {
  bool inside = false;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Vec2 a = outline[i];
    const Vec2 b = outline[j];
    if ((a.y > point.y) != (b.y > point.y) &&
        point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
      inside = !inside;
    }
  }
  return inside;
}

/// A band 0.6 wide along two and a half turns of a spiral, with its curves in short edges.
std::vector<Vec2> Spiral() {
  std::vector<Vec2> inner;
  std::vector<Vec2> outer;
  constexpr int kSteps = 60;
  for (int step = 0; step <= kSteps; ++step) {
    const float angle = 5 * kPi * static_cast<float>(step) / kSteps;
    const Vec2 direction(std::cos(angle), std::sin(angle));
    const float radius = 1 + 0.5F * angle;
    inner.push_back(direction * (radius - 0.3F));
    outer.push_back(direction * (radius + 0.3F));
  }
  inner.insert(inner.end(), outer.rbegin(), outer.rend());
  return inner;
}

/// A bowl 8 wide: its hollow a half circle of radius 3, its rims 1 wide and its bottom 1 thick.
std::vector<Vec2> Cup() {
  std::vector<Vec2> outline;
  constexpr int kSteps = 16;
  for (int step = 0; step <= kSteps; ++step) {
    const float angle = kPi * (1 + static_cast<float>(step) / kSteps);
    outline.push_back(Vec2(4, 4) + Vec2(std::cos(angle), std::sin(angle)) * 3.0F);
  }
  outline.insert(outline.end(), {{8, 4}, {8, 0}, {0, 0}, {0, 4}});
  return outline;
}

TEST(PolygonTest, PartitionsASimplePolygonIntoFewConvexPiecesThatCoverIt) {
  const struct {
    const char* name;
    std::vector<Vec2> outline;
    std::size_t mostPieces;
  } cases[] = {
      {"convex", {{0, 0}, {4, 0}, {5, 2}, {2, 4}, {-1, 2}}, 1},
      {"L", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 5}, {0, 5}}, 2},
      {"U, clockwise", {{0, 0}, {0, 5}, {1, 5}, {1, 1}, {4, 1}, {4, 5}, {5, 5}, {5, 0}}, 3},
      // A convex piece holds one edge of a hollow at most, and these have 16 and 60.
      {"cup with a curved hollow", Cup(), 16},
      {"spiral", Spiral(), 60},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const std::vector<Vec2>& outline = test.outline;
    const ConvexPartition partition = PartitionIntoConvex(outline, kTolerance);
    ASSERT_EQ(partition.fault, PolygonFault::None);
    EXPECT_LE(partition.pieces.size(), test.mostPieces);

    float area = 0;
    for (const std::vector<Vec2>& piece : partition.pieces) {
      area += SignedArea(piece);
      for (std::size_t i = 0; i < piece.size(); ++i) {
        const Vec2 a = piece[i];
        const Vec2 b = piece[(i + 1) % piece.size()];
        const Vec2 c = piece[(i + 2) % piece.size()];
        EXPECT_GT((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x), 0) << "convex";
        EXPECT_NE(std::find(outline.begin(), outline.end(), a), outline.end()) << "a corner";
      }
    }
    EXPECT_NEAR(area, std::abs(SignedArea(outline)), 1e-3F);

    // Every point of the polygon lies in exactly one piece. The grid is skewed, so as to miss the
    // edges.
    for (float x = -10.0123F; x < 10; x += 0.0977F) {
      for (float y = -10.0371F; y < 10; y += 0.1013F) {
        const auto holders =
            std::count_if(partition.pieces.begin(), partition.pieces.end(), [&](const auto& piece) {
              return Inside(piece, {x, y});
            });
        ASSERT_EQ(holders, InsideOutline(outline, {x, y}) ? 1 : 0) << x << ", " << y;
      }
    }
  }
}

TEST(PolygonTest, AConvexPolygonComesBackWholeAndTidy) {
  const std::vector<Vec2> clockwiseAndUntidy{{0, 0}, {0, 2}, {1, 1}, {2, 0}, {2, 0}, {1, 0}};
  EXPECT_THAT(PartitionIntoConvex(clockwiseAndUntidy, kTolerance).pieces,
              testing::ElementsAre(std::vector<Vec2>{{2, 0}, {0, 2}, {0, 0}}));
}

TEST(PolygonTest, RefusesOutlinesThatCrossTouchOrAreFlat) {
  const struct {
    std::vector<Vec2> outline;
    PolygonFault fault;
  } cases[] = {
      {{}, PolygonFault::NoArea},
      {{{0, 0}, {3, 3}}, PolygonFault::NoArea},
      {{{0, 0}, {1, 1}, {2, 2}}, PolygonFault::NoArea},
      {{{0, 0}, {2, 0}, {1, 0}}, PolygonFault::NoArea},
      {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, PolygonFault::Crossing},
      {{{0, 3}, {2, -3}, {-3, 1}, {3, 1}, {-2, -3}}, PolygonFault::Crossing},
      // Two squares corner to corner, and a square with a spike that folds back on its edge.
      {{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1.005F}, {0, 1}},
       PolygonFault::Crossing},
      {{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 1}, {1, 1}, {0, 1.004F}}, PolygonFault::Crossing},
      // A U whose arms close on each other.
      {{{0, 0}, {5, 0}, {5, 5}, {2.504F, 5}, {2.504F, 1}, {2.5F, 1}, {2.5F, 5}, {0, 5}},
       PolygonFault::Crossing},
  };
  for (const auto& test : cases) {
    const ConvexPartition partition = PartitionIntoConvex(test.outline, kTolerance);
    EXPECT_EQ(partition.fault, test.fault) << testing::PrintToString(test.outline);
    EXPECT_TRUE(partition.pieces.empty());
  }
}

}  // namespace
}  // namespace clamber
