#include "playtest/bot/timing.h"

#include <algorithm>
#include <array>
#include <vector>

#include "playtest/bot/terrain.h"

namespace clamber::playtest {
namespace {

// The plan is a grid: in each tick the creature stays at its place or gets to the next one.
constexpr float kSpeed = 2.7F;
constexpr float kPlaceSpacing = kSpeed * kTimingTick;
constexpr int kPlaceCount = 30;
constexpr int kTickCount = 100;

// Costs are in ticks of lost time.
constexpr float kBodyReach = 1.5F;  // From its middle, with room for swaying.
constexpr float kBodyHitCost = 300;
constexpr float kLimbReach = 3.8F;
constexpr float kLimbFringe = 1.5F;  // The outer part of the reach, where limbs are seldom.
constexpr float kLimbHitCost = 6;
constexpr float kWallClearance = 1;
constexpr float kBlockedCost = 30;
constexpr float kHoldReach = 2.8F;
constexpr float kNoHoldCost = 40;
constexpr float kHaltCost = 3;
constexpr float kUnfinishedCost = 1e6F;

/// The creature is never quite on time, so each moment counts together with those around it.
constexpr std::array<float, 5> kDelayWeights{0.1F, 0.25F, 0.3F, 0.25F, 0.1F};

/// 0 at `reach` and beyond, rising to 1 at no distance.
float Nearness(float distance, float reach) { return 1 - Clamp01(distance / reach); }

using Risks = std::array<float, kTickCount>;

/// The cost of being at `point` in each tick.
Risks RisksAt(Vec3 point, const std::vector<const Mover*>& movers) {
  constexpr int kSpread = kDelayWeights.size() / 2;
  const float fixedHold = LookAround(point).fixedHold;
  Risks risks{};
  for (int tick = -kSpread; tick < kTickCount + kSpread; ++tick) {
    float risk = 0;
    float hold = fixedHold;
    for (const Mover* mover : movers) {
      const float distance = mover->DistanceIn(static_cast<float>(tick) * kTimingTick, point);
      if (mover->isHazard()) {
        risk += kBodyHitCost * Nearness(distance, kBodyReach) +
                kLimbHitCost * Clamp01((kLimbReach - distance) / kLimbFringe);
      } else {
        risk += kBlockedCost * Nearness(distance, kWallClearance);
        hold = std::min(hold, distance);
      }
    }
    risk += kNoHoldCost * Clamp01(hold - kHoldReach);
    for (int i = 0; i < std::ssize(kDelayWeights); ++i) {
      const int affected = tick + i - kSpread;
      if (affected >= 0 && affected < kTickCount) risks[affected] += risk * kDelayWeights[i];
    }
  }
  return risks;
}

/// The cheapest way on from some place and tick, for a creature that comes there going or waiting.
struct Outlook {
  float going = 0;
  float waiting = 0;
};

}  // namespace

bool ShouldWait(const Path& path, std::span<const Mover> movers, bool isWaiting) {
  std::vector<Risks> risks;
  bool anyMover = false;
  for (int place = 0; place < kPlaceCount; ++place) {
    const float ahead = static_cast<float>(place) * kPlaceSpacing;
    if (place > 1 && path.progress() + ahead > path.length()) break;
    const Vec3 point = path.PointAt(path.progress() + ahead);
    std::vector<const Mover*> near;
    for (const Mover& mover : movers) {
      if (!mover.ComesNear(point, kLimbReach)) continue;
      if (mover.isKnown()) near.push_back(&mover);
      if (!mover.isKnown() && place <= 1) return true;
    }
    anyMover |= !near.empty();
    risks.push_back(RisksAt(point, near));
  }
  if (!anyMover) return false;

  // Backwards in time. Past the last place nothing more is owed.
  std::vector<Outlook> outlooks(risks.size(), {kUnfinishedCost, kUnfinishedCost});
  outlooks.emplace_back();
  for (int tick = kTickCount - 1; tick > 0; --tick) {
    for (std::size_t place = 0; place < risks.size(); ++place) {
      const float here = 1 + risks[place][tick];
      const float go = outlooks[place + 1].going;
      const float wait = outlooks[place].waiting;
      outlooks[place] = {here + std::min(go, wait + kHaltCost), here + std::min(go, wait)};
    }
  }
  return outlooks[0].waiting + (isWaiting ? 0 : kHaltCost) < outlooks[1].going;
}

}  // namespace clamber::playtest
