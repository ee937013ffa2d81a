#include "platform/geometry/polygon.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <string>
#include <tuple>
#include <utility>

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace clamber {
namespace {

constexpr float kTolerance = 0.01F;

/// In doubles, so that a point near a cut is in one piece or the other, even far out. With `edges`
/// a point on an edge is inside.
bool Inside(const std::vector<Vec2>& piece, Vec2 point, bool edges = false) {
  for (std::size_t i = 0; i < piece.size(); ++i) {
    const glm::dvec2 edge = glm::dvec2(piece[(i + 1) % piece.size()]) - glm::dvec2(piece[i]);
    const glm::dvec2 offset = glm::dvec2(point) - glm::dvec2(piece[i]);
    const double turn = edge.x * offset.y - edge.y * offset.x;
    if (edges ? turn < 0 : turn <= 0) return false;
  }
  return true;
}

/// Even-odd, for any simple outline.
bool InsideOutline(const std::vector<Vec2>& outline, Vec2 point) {
  bool inside = false;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    const Vec2& a = outline[i];
    const Vec2& b = outline[j];
    if ((a.y > point.y) != (b.y > point.y) &&
        point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x)) {
      inside = !inside;
    }
  }
  return inside;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float length2 = glm::dot(along, along);
  const float t = length2 > 0 ? std::clamp(glm::dot(point - from, along) / length2, 0.0F, 1.0F) : 0;
  return Distance(point, from + along * t);
}

float DistanceToOutline(const std::vector<Vec2>& outline, Vec2 point) {
  float nearest = INFINITY;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    nearest =
        std::min(nearest, DistanceToSegment(point, outline[i], outline[(i + 1) % outline.size()]));
  }
  return nearest;
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const auto turn = [](Vec2 p, Vec2 q, Vec2 r) {
    return (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
  };
  return turn(a, b, c) * turn(a, b, d) < 0 && turn(c, d, a) * turn(c, d, b) < 0;
}

std::string Listed(const std::vector<Vec2>& outline) {
  std::string text;
  for (const Vec2& corner : outline) text += fmt::format("{{{}, {}}}, ", corner.x, corner.y);
  return text;
}

/// The same numbers from a seed on every platform, which the standard distributions are not.
class Random {
 public:
  explicit Random(std::uint32_t seed) : _engine(seed) {}

  float Uniform(float low, float high) {
    return low + (high - low) * static_cast<float>(static_cast<double>(_engine()) / 0x1p32);
  }
  int Whole(int low, int high) {
    return low + static_cast<int>(_engine() % static_cast<std::uint32_t>(high - low + 1));
  }

 private:
  std::mt19937 _engine;
};

/// Simple outlines at random: stars, walks and combs, from a third of their size to twenty times
/// it, and a quarter of them far out, as on a large map. Their edges keep well clear of each
/// other, and then they are drawn loosely: straight runs in several corners a little off the line,
/// and corners in clusters joined by edges shorter than the tolerance.
class RandomOutlines {
 public:
  explicit RandomOutlines(Random& random) : _random(random) {}

  std::vector<Vec2> Next() {
    std::vector<Vec2> outline;
    do {
      const int kind = _random.Whole(0, 2);
      outline = kind == 0 ? Star() : kind == 1 ? Walk() : Comb();
      const float scale = std::exp(_random.Uniform(std::log(0.3F), std::log(20.0F)));
      const bool far = _random.Whole(0, 3) == 0;
      const Vec2 offset = far ? Vec2(_random.Uniform(0, 4000), _random.Uniform(0, 4000)) : Vec2();
      for (Vec2& corner : outline) corner = corner * scale + offset;
    } while (!KeepsClear(outline));
    outline = Loosened(outline);
    if (_random.Whole(0, 1) == 0) std::reverse(outline.begin(), outline.end());
    const int start = _random.Whole(0, static_cast<int>(outline.size()) - 1);
    std::rotate(outline.begin(), outline.begin() + start, outline.end());
    return outline;
  }

 private:
  /// Far enough apart that loosening them by half the tolerance cannot make them touch.
  static constexpr float kClearance = 6 * kTolerance;

  std::vector<Vec2> Star() {
    std::vector<float> angles(static_cast<std::size_t>(_random.Whole(3, 40)));
    for (float& angle : angles) angle = _random.Uniform(0, 2 * kPi);
    std::sort(angles.begin(), angles.end());
    std::vector<Vec2> outline;
    for (const float angle : angles) {
      outline.push_back(Vec2(std::cos(angle), std::sin(angle)) * _random.Uniform(0.2F, 1));
    }
    return outline;
  }

  /// A band along a wandering path.
  std::vector<Vec2> Walk() {
    std::vector<Vec2> path{{0, 0}};
    float heading = 0;
    for (int step = _random.Whole(1, 30); step > 0; --step) {
      heading += _random.Uniform(-1, 1);
      path.push_back(path.back() +
                     Vec2(std::cos(heading), std::sin(heading)) * _random.Uniform(0.3F, 2));
    }
    const float halfWidth = _random.Uniform(0.05F, 0.5F);
    std::vector<Vec2> right;
    std::vector<Vec2> left;
    for (std::size_t i = 0; i < path.size(); ++i) {
      const Vec2 along =
          Normalized(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0]);
      const Vec2 across(-along.y, along.x);
      right.push_back(path[i] - across * halfWidth);
      left.push_back(path[i] + across * halfWidth);
    }
    right.insert(right.end(), left.rbegin(), left.rend());
    return right;
  }

  /// A bar with leaning teeth of all widths.
  std::vector<Vec2> Comb() {
    const float bar = _random.Uniform(0.05F, 0.5F);
    std::vector<Vec2> outline{{0, 0}, {0, bar}};
    float x = 0;
    for (int tooth = _random.Whole(1, 12); tooth > 0; --tooth) {
      x += _random.Uniform(0.06F, 1);
      const float width = _random.Uniform(0.06F, 1);
      const float height = bar + _random.Uniform(0.1F, 3);
      const float lean = _random.Uniform(-0.3F, 0.3F);
      outline.insert(outline.end(),
                     {{x, bar}, {x + lean, height}, {x + lean + width, height}, {x + width, bar}});
      x += width;
    }
    x += _random.Uniform(0.06F, 1);
    outline.insert(outline.end(), {{x, bar}, {x, 0}});
    return outline;
  }

  /// Edges that are not neighbours keep apart, and so do a corner and the far end of a neighbour.
  /// No corner is sharper than 15 degrees, so that a corner drawn on an edge near its end keeps
  /// clear of the next edge too.
  static bool KeepsClear(const std::vector<Vec2>& outline) {
    const std::size_t count = outline.size();
    for (std::size_t i = 0; i < count; ++i) {
      const Vec2& a = outline[i];
      const Vec2& b = outline[(i + 1) % count];
      const Vec2& after = outline[(i + 2) % count];
      if (Distance(a, b) < kClearance ||
          glm::dot(Normalized(a - b), Normalized(after - b)) > std::cos(15 * kDegToRad)) {
        return false;
      }
      for (std::size_t j = i + 1; j < count; ++j) {
        const Vec2& c = outline[j];
        const Vec2& d = outline[(j + 1) % count];
        float nearest = 0;
        if ((i + 1) % count == j) {
          nearest = std::min(DistanceToSegment(d, a, b), DistanceToSegment(a, c, d));
        } else if ((j + 1) % count == i) {
          nearest = std::min(DistanceToSegment(c, a, b), DistanceToSegment(b, c, d));
        } else if (!SegmentsCross(a, b, c, d)) {
          nearest = std::min({DistanceToSegment(a, c, d), DistanceToSegment(b, c, d),
                              DistanceToSegment(c, a, b), DistanceToSegment(d, a, b)});
        }
        if (nearest < kClearance) return false;
      }
    }
    return true;
  }

  /// Draws each edge in one or several, and each corner alone or in a cluster.
  std::vector<Vec2> Loosened(const std::vector<Vec2>& outline) {
    const float offLine = std::array{0.0F, 0.002F, kTolerance / 2}[_random.Whole(0, 2)];
    // Parts about as long as the tolerance where they lie close to the line.
    const float shortest = offLine < kTolerance / 4 ? 1.2F * kTolerance : kClearance;
    std::vector<Vec2> loose;
    for (std::size_t i = 0; i < outline.size(); ++i) {
      const Vec2& corner = outline[i];
      const Vec2& next = outline[(i + 1) % outline.size()];
      const Vec2& previous = outline[(i + outline.size() - 1) % outline.size()];
      if (_random.Whole(0, 3) == 0) {
        // Short edges into the corner and out of it, the corner itself kept or cut.
        const auto near = [&](Vec2 towards) {
          return corner + Normalized(towards - corner) * _random.Uniform(0.1F, 0.5F) * kTolerance;
        };
        loose.push_back(near(previous));
        if (_random.Whole(0, 1) == 0) loose.push_back(corner);
        loose.push_back(near(next));
      } else {
        loose.push_back(corner);
      }
      // Extra corners in the middle of the edge, clear of the edges at its ends.
      const float length = Distance(corner, next);
      const float middle = length - 2 * kClearance;
      if (middle < shortest || _random.Whole(0, 1) == 0) continue;
      const int extra = _random.Whole(1, std::min(12, static_cast<int>(middle / shortest)));
      const Vec2 along = (next - corner) / length;
      const Vec2 across(-along.y, along.x);
      for (int k = 0; k < extra; ++k) {
        const float at = kClearance + middle *
                                          (static_cast<float>(k) + _random.Uniform(0.3F, 0.7F)) /
                                          static_cast<float>(extra);
        loose.push_back(corner + along * at + across * _random.Uniform(-offLine, offLine));
      }
    }
    return loose;
  }

  Random& _random;
};

using Edge = std::pair<Vec2, Vec2>;

bool Before(const Edge& x, const Edge& y) {
  return std::tie(x.first.x, x.first.y, x.second.x, x.second.y) <
         std::tie(y.first.x, y.first.y, y.second.x, y.second.y);
}

/// Where the pieces fail to cover a simple outline, corner to corner, or nothing.
std::string FaultOf(const std::vector<Vec2>& outline, const ConvexPartition& partition,
                    Random& random) {
  if (partition.fault != PolygonFault::None) return "refused";
  if (partition.pieces.empty()) return "no pieces";
  float area = 0;
  std::map<Edge, int, decltype(&Before)> edges(&Before);
  for (const std::vector<Vec2>& piece : partition.pieces) {
    if (piece.size() < 3) return "a piece of fewer than three corners";
    area += SignedArea(piece);
    if (SignedArea(piece) < kTolerance * kTolerance / 4) return "a piece of next to no area";
    for (std::size_t i = 0; i < piece.size(); ++i) {
      const Vec2& a = piece[i];
      const Vec2& b = piece[(i + 1) % piece.size()];
      const Vec2& c = piece[(i + 2) % piece.size()];
      if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) <= 0) return "a piece not convex";
      if (std::find(outline.begin(), outline.end(), a) == outline.end()) {
        return "a corner not of the outline";
      }
      ++edges[{a, b}];
    }
  }
  float perimeter = 0;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    perimeter += Distance(outline[i], outline[(i + 1) % outline.size()]);
  }
  if (std::abs(area - std::abs(SignedArea(outline))) > kTolerance * perimeter) {
    return "the pieces' areas do not add up";
  }

  // Each cut is an edge of two pieces, one each way, and so no corner lies on a piece's edge. The
  // other edges go once round the outline, corner to corner, within the tolerance of each corner
  // that they leave out.
  const bool anticlockwise = SignedArea(outline) > 0;
  const auto count = static_cast<int>(outline.size());
  const auto placeOf = [&](Vec2 corner) {
    const auto at =
        static_cast<int>(std::find(outline.begin(), outline.end(), corner) - outline.begin());
    return anticlockwise ? at : count - 1 - at;
  };
  const auto cornerAt = [&](int place) {
    return outline[static_cast<std::size_t>(anticlockwise ? place : count - 1 - place)];
  };
  std::map<int, int> next;
  for (const auto& [edge, times] : edges) {
    const auto reverse = edges.find({edge.second, edge.first});
    if (reverse != edges.end()) {
      if (times != 1 || reverse->second != 1) return "a cut shared by more than two pieces";
    } else if (times != 1 || !next.emplace(placeOf(edge.first), placeOf(edge.second)).second) {
      return "an edge of the outline twice";
    }
  }
  int around = 0;
  int at = next.begin()->first;
  for (std::size_t step = 0; step < next.size(); ++step) {
    const auto found = next.find(at);
    if (found == next.end()) return "outer edges that do not join up";
    const int to = found->second;
    for (int left = (at + 1) % count; left != to; left = (left + 1) % count) {
      // Far out, the distance rounds to a fiftieth of the tolerance.
      if (DistanceToSegment(cornerAt(left), cornerAt(at), cornerAt(to)) > 1.02F * kTolerance) {
        return "an outer edge that strays from the outline";
      }
    }
    around += (to - at + count) % count;
    at = to;
  }
  if (at != next.begin()->first || around != count) return "outer edges that are not the outline";

  // A point on a cut is on the edge of two pieces, and inside neither.
  Vec2 low = outline.front();
  Vec2 high = outline.front();
  for (const Vec2& corner : outline) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  for (int sample = 0; sample < 100; ++sample) {
    const Vec2 point = glm::mix(low, high, Vec2(random.Uniform(0, 1), random.Uniform(0, 1)));
    if (DistanceToOutline(outline, point) < kTolerance) continue;
    const auto holders = [&](bool edges) {
      return std::count_if(partition.pieces.begin(), partition.pieces.end(),
                           [&](const auto& piece) { return Inside(piece, point, edges); });
    };
    if (InsideOutline(outline, point) ? holders(false) > 1 || holders(true) == 0
                                      : holders(true) > 0) {
      return "a point covered wrongly";
    }
  }
  return "";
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
        const Vec2& a = piece[i];
        const Vec2& b = piece[(i + 1) % piece.size()];
        const Vec2& c = piece[(i + 2) % piece.size()];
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

TEST(PolygonTest, CutsEverySimpleOutlineCornerToCornerIntoConvexPiecesThatCoverIt) {
  Random random(26);
  RandomOutlines outlines(random);
  std::map<std::string, int> faults;
  for (int drawn = 0; drawn < 3000; ++drawn) {
    const std::vector<Vec2> outline = outlines.Next();
    const std::string fault = FaultOf(outline, PartitionIntoConvex(outline, kTolerance), random);
    if (!fault.empty() && faults[fault]++ == 0) ADD_FAILURE() << fault << ": " << Listed(outline);
  }
  EXPECT_THAT(faults, testing::IsEmpty());
}

TEST(PolygonTest, LeavesNoSliverAlongCornersThatAlmostLineUp) {
  // A bar with five teeth, their feet bowed up by at most 0.0004: once the teeth are cut off, the
  // feet are convex corners of next to no turn.
  std::vector<Vec2> comb{{0, 0}, {12, 0}, {12, 0.3F}};
  for (const float x : {9.0F, 7.0F, 5.0F, 3.0F, 1.0F}) {
    const auto foot = [](float at) {
      return Vec2(at, 0.3F + 0.0004F * (1 - (at - 6) * (at - 6) / 36));
    };
    comb.insert(comb.end(), {foot(x + 1), {x + 1, 2.3F}, {x, 2.3F}, foot(x)});
  }
  comb.emplace_back(0, 0.3F);
  const ConvexPartition partition = PartitionIntoConvex(comb, kTolerance);
  ASSERT_EQ(partition.fault, PolygonFault::None);
  for (const std::vector<Vec2>& piece : partition.pieces) {
    EXPECT_GT(SignedArea(piece), 0.1F) << Listed(piece);
  }
}

TEST(PolygonTest, AConvexPolygonComesBackWholeAndTidy) {
  const std::vector<Vec2> clockwiseAndUntidy{{0, 0}, {0, 2}, {1, 1}, {2, 0}, {2, 0}, {1, 0}};
  EXPECT_THAT(PartitionIntoConvex(clockwiseAndUntidy, kTolerance).pieces,
              testing::ElementsAre(std::vector<Vec2>{{2, 0}, {0, 2}, {0, 0}}));
}

TEST(PolygonTest, RefusesOutlinesThatCrossTouchOrAreFlatNamingACornerWhereTheyTouch) {
  const struct {
    std::vector<Vec2> outline;
    PolygonFault fault;
    int corner = -1;
  } cases[] = {
      {{}, PolygonFault::NoArea},
      {{{0, 0}, {3, 3}}, PolygonFault::NoArea},
      {{{0, 0}, {1, 1}, {2, 2}}, PolygonFault::NoArea},
      {{{0, 0}, {2, 0}, {1, 0}}, PolygonFault::NoArea},
      {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, PolygonFault::Crossing, 0},
      {{{0, 3}, {2, -3}, {-3, 1}, {3, 1}, {-2, -3}}, PolygonFault::Crossing, 0},
      // Two squares corner to corner, and a square with a spike that folds back on its edge.
      {{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 2}, {1, 2}, {1, 1.005F}, {0, 1}},
       PolygonFault::Crossing,
       2},
      {{{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 1}, {1, 1}, {0, 1.004F}}, PolygonFault::Crossing, 6},
      // A U whose arms close on each other.
      {{{0, 0}, {5, 0}, {5, 5}, {2.504F, 5}, {2.504F, 1}, {2.5F, 1}, {2.5F, 5}, {0, 5}},
       PolygonFault::Crossing,
       3},
  };
  for (const auto& test : cases) {
    const ConvexPartition partition = PartitionIntoConvex(test.outline, kTolerance);
    EXPECT_EQ(partition.fault, test.fault) << testing::PrintToString(test.outline);
    EXPECT_EQ(partition.corner, test.corner) << testing::PrintToString(test.outline);
    EXPECT_TRUE(partition.pieces.empty());
  }
}

}  // namespace
}  // namespace clamber
