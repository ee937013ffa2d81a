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

/// The outline with the corners left out that its shape does without: those that lie within
/// `tolerance` of the line between their neighbours, repeated corners among them. A corner goes
/// only while every corner dropped since the last one kept stays that near the new edge, so the
/// tidy outline never strays farther than `tolerance` from the one drawn, however many small steps
/// a straight or a gentle curve is drawn in. Each corner comes with its place in `outline`.
struct Tidy {
  std::vector<Vec2> corners;
  std::vector<int> places;
};

Tidy Tidied(std::span<const Vec2> outline, float tolerance) {
  const auto size = static_cast<int>(outline.size());
  std::vector<int> kept(outline.size());
  std::iota(kept.begin(), kept.end(), 0);
  // Whether every corner drawn strictly between `from` and `to` lies near their edge.
  const auto spans = [&](int from, int to) {
    for (int i = (from + 1) % size; i != to; i = (i + 1) % size) {
      if (DistanceToSegment(outline[i], outline[from], outline[to]) >= tolerance) return false;
    }
    return true;
  };
  for (bool dropped = true; dropped && kept.size() > 3;) {
    dropped = false;
    for (std::size_t i = 0; i < kept.size() && kept.size() > 3; ++i) {
      const std::size_t count = kept.size();
      if (spans(kept[(i + count - 1) % count], kept[(i + 1) % count])) {
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(i));
        dropped = true;
      }
    }
  }
  Tidy tidy{.places = std::move(kept)};
  for (const int place : tidy.places) tidy.corners.push_back(outline[place]);
  return tidy;
}

/// Of the two edges from corners `i` and `j`, the corner that lies nearest the other edge, if they
/// cross or come closer than `tolerance`. Neighbours only may not fold back.
std::optional<std::size_t> Meeting(const std::vector<Vec2>& outline, std::size_t i, std::size_t j,
                                   float tolerance) {
  const std::size_t count = outline.size();
  const std::size_t afterI = (i + 1) % count;
  const std::size_t afterJ = (j + 1) % count;
  const Vec2& a = outline[i];
  const Vec2& b = outline[afterI];
  const Vec2& c = outline[j];
  const Vec2& d = outline[afterJ];
  if (afterI == j) {
    if (glm::dot(d - b, a - b) > 0 && DistanceToSegment(d, a, b) < tolerance) return afterJ;
    return std::nullopt;
  }
  if (afterJ == i) {
    if (glm::dot(b - a, c - a) > 0 && DistanceToSegment(b, c, d) < tolerance) return afterI;
    return std::nullopt;
  }
  const std::array<std::pair<float, std::size_t>, 4> distances{{
      {DistanceToSegment(a, c, d), i},
      {DistanceToSegment(b, c, d), afterI},
      {DistanceToSegment(c, a, b), j},
      {DistanceToSegment(d, a, b), afterJ},
  }};
  const auto& [nearest, corner] = *std::min_element(distances.begin(), distances.end());
  if (SegmentsCross(a, b, c, d) || nearest < tolerance) return corner;
  return std::nullopt;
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

/// The corner where two edges cross or touch, if any do.
std::optional<std::size_t> FirstMeeting(const std::vector<Vec2>& outline, float tolerance) {
  for (std::size_t i = 0; i < outline.size(); ++i) {
    for (std::size_t j = i + 1; j < outline.size(); ++j) {
      if (const std::optional<std::size_t> corner = Meeting(outline, i, j, tolerance)) {
        return corner;
      }
    }
  }
  return std::nullopt;
}

/// Cuts off the roundest ear each time, so that few slivers are left to stand alone. Cutting one
/// off changes whether its neighbours are ears and no other: the corner it takes away was a
/// convex one, which cannot lie in the way of a far ear. Nothing if there is none, which a simple
/// outline always has.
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
    const std::size_t best = roundest();
    if (roundness[left[best]] < 0) return std::nullopt;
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

/// How thin a triangle is: its least height.
float Width(Vec2 a, Vec2 b, Vec2 c) {
  const float longest = std::max({Distance(a, b), Distance(b, c), Distance(c, a)});
  return longest > 0 ? std::abs(Turn(a, b, c)) / longest : 0;
}

/// Clipping ears can leave slivers of next to no area where corners that are not neighbours lie
/// almost in a line, as along the foot of a row of teeth. Each turn of the diagonal between a
/// sliver, thinner than a quarter of `tolerance`, and its neighbour that leaves the thinner of the
/// two less thin is made, until none is left, which takes a fan of slivers apart from its end.
void MendSlivers(const std::vector<Vec2>& outline, std::vector<std::vector<int>>& triangles,
                 float tolerance) {
  std::map<std::pair<int, int>, std::size_t> owner;
  const auto own = [&](std::size_t i) {
    for (std::size_t at = 0; at < 3; ++at) {
      owner[{triangles[i][at], triangles[i][(at + 1) % 3]}] = i;
    }
  };
  for (std::size_t i = 0; i < triangles.size(); ++i) own(i);
  const auto width = [&](int a, int b, int c) { return Width(outline[a], outline[b], outline[c]); };
  const float thin = tolerance / 4;

  // Each turn makes the thinner of two thicker, so this ends; the bound is against rounding.
  std::size_t turns = 0;
  for (bool turned = true; turned && turns < 4 * triangles.size();) {
    turned = false;
    for (std::size_t first = 0; first < triangles.size(); ++first) {
      const std::vector<int>& triangle = triangles[first];
      if (width(triangle[0], triangle[1], triangle[2]) >= thin) continue;
      for (std::size_t at = 0; at < 3; ++at) {
        // `first` runs a, b, c and the other b, a, d.
        const int a = triangles[first][at];
        const int b = triangles[first][(at + 1) % 3];
        const int c = triangles[first][(at + 2) % 3];
        const auto across = owner.find({b, a});
        if (across == owner.end()) continue;
        const std::size_t second = across->second;
        const std::vector<int>& other = triangles[second];
        const int d = *std::find_if(other.begin(), other.end(),
                                    [&](int corner) { return corner != a && corner != b; });
        // Unless the four make a convex piece, the other diagonal lies outside it.
        if (Turn(outline[c], outline[a], outline[d]) <= 0 ||
            Turn(outline[d], outline[b], outline[c]) <= 0 ||
            std::min(width(a, d, c), width(d, b, c)) <= std::min(width(a, b, c), width(b, a, d))) {
          continue;
        }
        owner.erase({a, b});
        owner.erase({b, a});
        triangles[first] = {a, d, c};
        triangles[second] = {d, b, c};
        own(first);
        own(second);
        turned = true;
        ++turns;
        break;
      }
    }
  }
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
  Tidy tidy = Tidied(outline, tolerance);
  std::vector<Vec2>& corners = tidy.corners;
  if (corners.size() < 3 || IsFlat(corners, tolerance)) return {.fault = PolygonFault::NoArea};
  if (const std::optional<std::size_t> corner = FirstMeeting(corners, tolerance)) {
    return {.fault = PolygonFault::Crossing, .corner = tidy.places[*corner]};
  }
  const float area = SignedArea(corners);
  if (std::abs(area) < tolerance * tolerance) return {.fault = PolygonFault::NoArea};
  if (area < 0) std::reverse(corners.begin(), corners.end());

  std::optional<std::vector<std::vector<int>>> triangles = ClipEars(corners);
  if (!triangles) return {.fault = PolygonFault::Crossing};
  MendSlivers(corners, *triangles, tolerance);
  ConvexPartition partition;
  for (const std::vector<int>& indices : MergeAcrossDiagonals(corners, *triangles)) {
    std::vector<Vec2>& piece = partition.pieces.emplace_back();
    for (const int index : indices) piece.push_back(corners[index]);
    // Rounding could only spoil an outline that all but touches itself.
    if (!IsConvex(piece)) return {.fault = PolygonFault::Crossing};
  }
  return partition;
}

}  // namespace clamber
