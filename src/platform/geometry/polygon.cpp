#include "platform/geometry/polygon.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <optional>

namespace clamber {
namespace {

/// The sine of a turn too slight to make a corner: a tenth of a degree.
constexpr float kStraight = 0.0017F;

/// Positive if `c` is to the left of the line from `a` to `b`.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Of the turn at `b`, anticlockwise.
float TurnSine(Vec2 a, Vec2 b, Vec2 c) {
  const float lengths = Distance(a, b) * Distance(b, c);
  return lengths > 0 ? Turn(a, b, c) / lengths : 0;
}

/// Whether a corner of what is left of an anticlockwise outline can be cut off.
bool IsEar(const std::vector<Vec2>& outline, const std::vector<int>& left,
           const std::array<int, 3>& corner) {
  const Vec2& a = outline[corner[0]];
  const Vec2& b = outline[corner[1]];
  const Vec2& c = outline[corner[2]];
  return Turn(a, b, c) > 0 && std::none_of(left.begin(), left.end(), [&](int index) {
           const Vec2& point = outline[index];
           return point != a && point != b && point != c && Turn(a, b, point) >= 0 &&
                  Turn(b, c, point) >= 0 && Turn(c, a, point) >= 0;
         });
}

/// 1 for an equilateral triangle, and 0 for a flat one.
float Roundness(Vec2 a, Vec2 b, Vec2 c) {
  const float squares = glm::dot(b - a, b - a) + glm::dot(c - b, c - b) + glm::dot(a - c, a - c);
  return squares > 0 ? 4 * std::sqrt(3.0F) * Turn(a, b, c) / 2 / squares : 0;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
  const Vec2 along = to - from;
  const float length2 = glm::dot(along, along);
  const float t = length2 > 0 ? std::clamp(glm::dot(point - from, along) / length2, 0.0F, 1.0F) : 0;
  return Distance(point, from + along * t);
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
  const auto side = [](float turn) { return (turn > 0) - (turn < 0); };
  return side(Turn(a, b, c)) * side(Turn(a, b, d)) < 0 &&
         side(Turn(c, d, a)) * side(Turn(c, d, b)) < 0;
}

/// Merges repeated corners and drops those on a straight edge.
std::vector<Vec2> Tidied(std::span<const Vec2> outline, float tolerance) {
  std::vector<Vec2> corners;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    if (Distance(outline[i], outline[(i + 1) % outline.size()]) > tolerance) {
      corners.push_back(outline[i]);
    }
  }
  for (bool dropped = true; dropped && corners.size() >= 3;) {
    dropped = false;
    for (std::size_t i = 0; i < corners.size() && corners.size() >= 3; ++i) {
      const std::size_t count = corners.size();
      const Vec2 before = corners[(i + count - 1) % count];
      const Vec2 after = corners[(i + 1) % count];
      const bool onward = glm::dot(corners[i] - before, after - corners[i]) > 0;
      if (onward && std::abs(TurnSine(before, corners[i], after)) < kStraight) {
        corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
        dropped = true;
      }
    }
  }
  return corners;
}

/// Whether two edges cross or come closer than `tolerance`. Neighbours only may not fold back.
bool EdgesMeet(const std::vector<Vec2>& outline, std::size_t i, std::size_t j, float tolerance) {
  const std::size_t count = outline.size();
  const Vec2& a = outline[i];
  const Vec2& b = outline[(i + 1) % count];
  const Vec2& c = outline[j];
  const Vec2& d = outline[(j + 1) % count];
  if ((i + 1) % count == j) {
    return glm::dot(d - b, a - b) > 0 && DistanceToSegment(d, a, b) < tolerance;
  }
  if ((j + 1) % count == i) {
    return glm::dot(b - a, c - a) > 0 && DistanceToSegment(b, c, d) < tolerance;
  }
  return SegmentsCross(a, b, c, d) ||
         std::min({DistanceToSegment(a, c, d), DistanceToSegment(b, c, d),
                   DistanceToSegment(c, a, b), DistanceToSegment(d, a, b)}) < tolerance;
}

/// Whether all corners lie within `tolerance` of one line.
bool IsFlat(const std::vector<Vec2>& outline, float tolerance) {
  const auto farthestFrom = [&](Vec2 point) {
    return *std::max_element(outline.begin(), outline.end(), [&](Vec2 a, Vec2 b) {
      return Distance(a, point) < Distance(b, point);
    });
  };
  const Vec2 end = farthestFrom(outline.front());
  const Vec2 other = farthestFrom(end);
  const Vec2 across = Normalized(Vec2(other.y - end.y, end.x - other.x));
  return std::all_of(outline.begin(), outline.end(), [&](Vec2 point) {
    return std::abs(glm::dot(point - end, across)) < tolerance;
  });
}

bool IsSimple(const std::vector<Vec2>& outline, float tolerance) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    for (std::size_t j = i + 1; j < outline.size(); ++j) {
      if (EdgesMeet(outline, i, j, tolerance)) return false;
    }
  }
  return true;
}

/// Cuts off the roundest ear each time, so that few slivers are left to stand alone. Cutting one
/// off changes whether its neighbours are ears, and hardly ever whether another is. Nothing if
/// there is none, which a simple outline always has.
std::optional<std::vector<std::vector<int>>> ClipEars(const std::vector<Vec2>& outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  std::vector<float> roundness(outline.size());  // Of each ear; negative for other corners.
  const auto judge = [&](std::size_t at) {
    const std::size_t count = left.size();
    const std::array corner{left[(at + count - 1) % count], left[at], left[(at + 1) % count]};
    roundness[left[at]] =
        IsEar(outline, left, corner)
            ? Roundness(outline[corner[0]], outline[corner[1]], outline[corner[2]])
            : -1;
  };
  for (std::size_t at = 0; at < left.size(); ++at) judge(at);

  const auto roundest = [&] {
    return static_cast<std::size_t>(
        std::max_element(left.begin(), left.end(),
                         [&](int a, int b) { return roundness[a] < roundness[b]; }) -
        left.begin());
  };
  std::vector<std::vector<int>> triangles;
  while (left.size() > 3) {
    std::size_t best = roundest();
    if (roundness[left[best]] < 0) {
      // A corner that lay on the edge of a far ear may have kept it from being one.
      for (std::size_t at = 0; at < left.size(); ++at) judge(at);
      best = roundest();
      if (roundness[left[best]] < 0) return std::nullopt;
    }
    const std::size_t count = left.size();
    triangles.push_back({left[(best + count - 1) % count], left[best], left[(best + 1) % count]});
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(best));
    judge((best + left.size() - 1) % left.size());
    judge(best % left.size());
  }
  triangles.push_back(left);
  return triangles;
}

/// The corners of two anticlockwise pieces that share the edge from `a` to `b`, that edge gone.
std::vector<int> Joined(const std::vector<int>& first, const std::vector<int>& second, int a,
                        int b) {
  // `first` runs a, b; `second` runs b, a.
  const auto rotated = [](const std::vector<int>& piece, int start) {
    std::vector<int> result(piece);
    std::rotate(result.begin(), std::find(result.begin(), result.end(), start), result.end());
    return result;
  };
  std::vector<int> joined = rotated(first, b);       // b ... a
  const std::vector<int> rest = rotated(second, a);  // a ... b
  joined.insert(joined.end(), rest.begin() + 1, rest.end() - 1);
  return joined;
}

bool IsConvexAt(const std::vector<Vec2>& outline, const std::vector<int>& piece, int corner) {
  const auto at =
      static_cast<std::size_t>(std::find(piece.begin(), piece.end(), corner) - piece.begin());
  const std::size_t count = piece.size();
  return TurnSine(outline[piece[(at + count - 1) % count]], outline[piece[at]],
                  outline[piece[(at + 1) % count]]) > kStraight;
}

/// Removes diagonals, the longest first, wherever the two pieces beside one make a convex piece.
/// That leaves at most four times as many pieces as the fewest there can be.
std::vector<std::vector<int>> MergeAcrossDiagonals(const std::vector<Vec2>& outline,
                                                   std::vector<std::vector<int>> pieces) {
  std::map<std::pair<int, int>, std::size_t> owner;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    for (std::size_t corner = 0; corner < pieces[i].size(); ++corner) {
      owner[{pieces[i][corner], pieces[i][(corner + 1) % pieces[i].size()]}] = i;
    }
  }
  std::vector<std::pair<int, int>> diagonals;
  for (const auto& [edge, piece] : owner) {
    if (edge.first < edge.second && owner.contains({edge.second, edge.first})) {
      diagonals.push_back(edge);
    }
  }
  std::sort(diagonals.begin(), diagonals.end(), [&](const auto& x, const auto& y) {
    return Distance(outline[x.first], outline[x.second]) >
           Distance(outline[y.first], outline[y.second]);
  });

  std::vector<bool> gone(pieces.size());
  for (const auto& [a, b] : diagonals) {
    const std::size_t first = owner.at({a, b});
    const std::size_t second = owner.at({b, a});
    std::vector<int> joined = Joined(pieces[first], pieces[second], a, b);
    if (!IsConvexAt(outline, joined, a) || !IsConvexAt(outline, joined, b)) continue;
    for (std::size_t corner = 0; corner < joined.size(); ++corner) {
      owner[{joined[corner], joined[(corner + 1) % joined.size()]}] = first;
    }
    pieces[first] = std::move(joined);
    gone[second] = true;
  }
  std::vector<std::vector<int>> kept;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (!gone[i]) kept.push_back(std::move(pieces[i]));
  }
  return kept;
}

bool IsConvex(const std::vector<Vec2>& piece) {
  const std::size_t count = piece.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (TurnSine(piece[(i + count - 1) % count], piece[i], piece[(i + 1) % count]) <= 0) {
      return false;
    }
  }
  return count >= 3;
}

}  // namespace

float SignedArea(const std::vector<Vec2>& outline) {
  float twice = 0;
  for (std::size_t i = 2; i < outline.size(); ++i) {
    twice += Turn(outline[0], outline[i - 1], outline[i]);
  }
  return twice / 2;
}

std::vector<std::array<int, 3>> Triangulate(const std::vector<Vec2>& outline) {
  std::vector<int> left(outline.size());
  std::iota(left.begin(), left.end(), 0);
  if (SignedArea(outline) < 0) std::reverse(left.begin(), left.end());

  std::vector<std::array<int, 3>> triangles;
  std::size_t at = 0;
  std::size_t misses = 0;
  while (left.size() >= 3) {
    const std::size_t count = left.size();
    at %= count;
    const std::array corner{left[(at + count - 1) % count], left[at], left[(at + 1) % count]};
    // After a whole round with no ear the outline is flat or crosses itself: cut anywhere.
    if (misses >= count || IsEar(outline, left, corner)) {
      triangles.push_back(corner);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
      misses = 0;
    } else {
      ++misses;
    }
    ++at;
  }
  return triangles;
}

ConvexPartition PartitionIntoConvex(std::span<const Vec2> outline, float tolerance) {
  std::vector<Vec2> corners = Tidied(outline, tolerance);
  if (corners.size() < 3 || IsFlat(corners, tolerance)) return {.fault = PolygonFault::NoArea};
  if (!IsSimple(corners, tolerance)) return {.fault = PolygonFault::Crossing};
  const float area = SignedArea(corners);
  if (std::abs(area) < tolerance * tolerance) return {.fault = PolygonFault::NoArea};
  if (area < 0) std::reverse(corners.begin(), corners.end());

  const std::optional<std::vector<std::vector<int>>> triangles = ClipEars(corners);
  if (!triangles) return {.fault = PolygonFault::Crossing};
  ConvexPartition partition;
  float covered = 0;
  for (const std::vector<int>& indices : MergeAcrossDiagonals(corners, *triangles)) {
    std::vector<Vec2>& piece = partition.pieces.emplace_back();
    for (const int index : indices) piece.push_back(corners[index]);
    covered += SignedArea(piece);
    // Rounding could only spoil an outline that all but touches itself.
    if (!IsConvex(piece)) return {.fault = PolygonFault::Crossing};
  }
  constexpr float kRounding = 1e-4F;
  if (std::abs(covered - std::abs(area)) > kRounding * std::abs(area)) {
    return {.fault = PolygonFault::Crossing};
  }
  return partition;
}

}  // namespace clamber
