/*
 * Runs A* over a half-unit grid in the x-y plane, where each step costs its length times a toll
 * for cramped, holdless or dangerous ground. `Run` settles the cheapest open cell and lets `Relax`
 * price its neighbours, which are created on first contact so that the terrain is examined once
 * per cell. When a settled cell is close to the goal and in sight of it, `TraceBack` follows the
 * `previous` links to the start.
 */
#include "playtest/bot/path_finder.h"

#include <algorithm>
#include <array>
#include <map>
#include <queue>
#include <utility>

#include "playtest/bot/terrain.h"

namespace clamber::playtest {
namespace {

constexpr float kCellSize = 0.5F;
constexpr std::size_t kMostCells = 30'000;
constexpr float kArrival = 1.2F;
constexpr float kNarrowestClearance = 0.45F;

// Each trouble makes a unit of the way count for this many more, per unit that it goes too far.
constexpr float kComfortableClearance = 1.6F;
constexpr float kCrampedCost = 3;
constexpr float kComfortableReach = 2.2F;
constexpr float kOutOfReachCost = 12;
constexpr float kSafeDistance = 2.5F;
constexpr float kDangerCost = 25;

using Cell = std::pair<int, int>;

constexpr std::array<Cell, 8> kNeighbours{
    {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

struct Node {
  std::optional<float> toll;  ///< Per unit of the way. None where the body does not fit.
  std::optional<float> cost;  ///< Of the cheapest way here so far.
  Cell previous;
  bool settled = false;
};

std::optional<float> TollAt(Vec3 point) {
  const Surroundings around = LookAround(point);
  if (around.wall < kNarrowestClearance) return std::nullopt;
  // At 1.1 from a wall, 2.4 from a hold and clear of hazards, the toll is 1 + 3 * 0.5 + 12 * 0.2 =
  // 4.9.
  return 1 + kCrampedCost * std::max(kComfortableClearance - around.wall, 0.0F) +
         kOutOfReachCost * std::max(around.hold - kComfortableReach, 0.0F) +
         kDangerCost * std::max(kSafeDistance - around.hazard, 0.0F);
}

/// A* on a grid that has its origin at the start.
class Search {
 public:
  Search(Vec3 from, Vec3 to) : _from(from), _to(to) {}

  std::optional<Path> Run() {
    // The start gets no toll, so a search can begin even where the body would not be allowed to
    // pass.
    _nodes[{}].cost = 0;
    _open.emplace(0, Cell());
    // Cells that do not fit the body count towards the limit too. Reaching it gives the same
    // result as being walled off.
    while (!_open.empty() && _nodes.size() < kMostCells) {
      const Cell cell = _open.top().second;
      _open.pop();
      // A cell is queued again whenever a cheaper way to it turns up; the copies left over are
      // skipped here.
      if (std::exchange(_nodes[cell].settled, true)) continue;
      if (Distance(PointOf(cell), _to) < kArrival && IsInSight(PointOf(cell), _to)) {
        return TraceBack(cell);
      }
      for (const auto& [x, y] : kNeighbours) Relax(cell, {cell.first + x, cell.second + y});
    }
    return std::nullopt;
  }

 private:
  using Candidate = std::pair<float, Cell>;

  [[nodiscard]] Vec3 PointOf(Cell cell) const {
    return _from + Vec3(cell.first, cell.second, 0) * kCellSize;
  }

  void Relax(Cell from, Cell to) {
    const auto [entry, isNew] = _nodes.try_emplace(to);
    Node& node = entry->second;
    if (isNew) node.toll = TollAt(PointOf(to));
    if (node.settled || !node.toll) return;
    const float cost =
        _nodes[from].cost.value_or(0) + *node.toll * Distance(PointOf(from), PointOf(to));
    if (node.cost && *node.cost <= cost) return;
    node.cost = cost;
    node.previous = from;
    // Tolls are at least 1, so the straight distance never overestimates what is left to pay.
    _open.emplace(cost + Distance(PointOf(to), _to), to);
  }

  Path TraceBack(Cell last) {
    std::vector<Vec3> points{_to};
    for (Cell cell = last; cell != Cell(); cell = _nodes[cell].previous) {
      points.push_back(PointOf(cell));
    }
    points.push_back(_from);
    std::reverse(points.begin(), points.end());
    return Path(points);
  }

  Vec3 _from;
  Vec3 _to;
  std::map<Cell, Node> _nodes;
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> _open;
};

}  // namespace

std::optional<Path> FindPath(Vec3 from, Vec3 to) { return Search(from, to).Run(); }

}  // namespace clamber::playtest
