#include "playtest/factory_journeys.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "common/game_scenes.h"
#include "common/player_data.h"
#include "content/factory/data/factory_data.h"
#include "content/factory/floor_plan.h"
#include "content/factory/food/food_stations.h"
#include "factory/player/body_mover_meta.h"
#include "factory/player/player_controller.h"
#include "factory/tutorial/tutorial_data.h"
#include "factory/tutorial/tutorial_pointer.h"
#include "gameplay/character/body_mover.h"
#include "platform/physics/collider.h"
#include "platform/ui/joystick.h"
#include "playtest/journeys.h"

namespace clamber::playtest {
namespace {

constexpr float kArrived = 0.5F;
constexpr float kPassed = 0.9F;  ///< Near enough to a point on the way.
constexpr float kRowClearance = 2.5F;

bool InFactory() { return Scenes::activeName() == GameScenes::kMetaScene; }

Vec3 Here() { return PlayerData::playerMover->headPosition() * Vec3(1, 0, 1); }

/// Where a row of machines or stations may be passed, and how far its solids reach either side of
/// its middle line.
struct RowGap {
  Vec3 gap;
  float halfDepth = 0;
};

/// Through the nearest gap of each row of machines or stations that is in the way. A row that the
/// creature stands level with, beside one of its solids or in a gap, is left the way it heads: it
/// is not ahead, and going back out to its gap would send the creature the long way round.
std::vector<Vec3> WayPoints(Vec3 from, Vec3 to) {
  std::vector<RowGap> rows{{{0, 0, plan::kGenerator.z}, kGeneratorSize.z / 2}};
  for (int zone = 0; zone < plan::kZoneCount; ++zone) {
    rows.push_back({{Sign(from.x + to.x) * plan::kPlotX.back() / 2, 0, plan::Machine(zone, 0).z},
                    plan::kMachineSize / 2});
  }
  const float heading = Sign(to.z - from.z);
  std::erase_if(rows, [&](const RowGap& row) {
    return (row.gap.z - from.z) * heading <= row.halfDepth || (to.z - row.gap.z) * heading <= 0;
  });
  std::ranges::sort(rows, {}, [heading](const RowGap& row) { return row.gap.z * heading; });

  std::vector<Vec3> points;
  for (const RowGap& row : rows) {
    points.push_back(row.gap - kForward * heading * kRowClearance);
    points.push_back(row.gap + kForward * heading * kRowClearance);
  }
  return points;
}

/// Stops on the way if `stop` holds.
void SteerTo(Driver& driver, Vec3 point, float tolerance, Thumb* thumb,
             const std::function<bool()>& stop = {}) {
  const bool arrived = driver.StepUntil([&] {
    if (!InFactory() || Distance(Here(), point) < tolerance || (stop && stop())) return true;
    const Vec3 way = Normalized(point - Here());
    if (thumb != nullptr) {
      thumb->Push(driver, {way.x, way.z});
    } else {
      driver.Stick({way.x, way.z});
    }
    return false;
  });
  if (!arrived) {
    throw DriverError(fmt::format("Stuck at ({:.1f}, {:.1f}) on the way to ({:.1f}, {:.1f})",
                                  Here().x, Here().z, point.x, point.z));
  }
}

/// The first solid that a body as wide as the creature's would meet going straight between the
/// two points.
std::optional<RaycastHit> SolidBetween(Vec3 from, Vec3 to) {
  constexpr float kHalfWidth = 0.7F;
  constexpr float kHeight = 1.2F;
  const Vec3 side = Normalized(Cross(kUp, to - from)) * kHalfWidth;
  if (!IsFinite(side)) return std::nullopt;
  std::optional<RaycastHit> first;
  for (const Vec3& offset : {Vec3{}, side, -side}) {
    const Vec3 lift = kUp * kHeight + offset;
    const auto hit = meta::BodyMoverMeta::CastForSolid(from + lift, to + lift);
    if (hit && (!first || hit->distance < first->distance)) first = hit;
  }
  return first;
}

/// Where a player who sees a solid across the straight way aims first: past its nearer corner, and
/// past the next solid if that corner leads to one. Empty if the way is clear.
std::vector<Vec3> AimsRound(Vec3 from, Vec3 to, int solids = 3) {
  // Past a corner, from the solid's sides. Where another solid stands close by, the wide berth
  // runs into it, or cannot be seen from where the creature stands, and a player cuts closer.
  constexpr std::array<float, 2> kClearances{1.3F, 0.9F};
  const auto hit = SolidBetween(from, to);
  if (!hit || solids == 0) return {};
  const Bounds bounds = hit->collider->bounds();
  for (const float clearance : kClearances) {
    const Vec2 reach{bounds.extents.x + clearance, bounds.extents.z + clearance};
    std::vector<Vec3> best;
    float shortest = 0;
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
      const Vec3 aim =
          bounds.center * Vec3(1, 0, 1) + Vec3(corner.x * reach.x, 0, corner.y * reach.y);
      if (SolidBetween(from, aim)) continue;
      std::vector<Vec3> way{aim};
      if (SolidBetween(aim, to)) {
        const auto rest = AimsRound(aim, to, solids - 1);
        if (rest.empty()) continue;
        way.insert(way.end(), rest.begin(), rest.end());
      }
      float length = Distance(from, way.front()) + Distance(way.back(), to);
      for (std::size_t i = 1; i < way.size(); ++i) length += Distance(way[i - 1], way[i]);
      if (best.empty() || length < shortest) {
        best = std::move(way);
        shortest = length;
      }
    }
    if (!best.empty()) return best;
  }
  return {};
}

}  // namespace

void EnterFactory(Driver& driver) {
  ReachMenu(driver);
  if (Driver::state().playerLevel < PlayerData::kFactoryLevel)
    SkipToLevel(driver, PlayerData::kFactoryLevel);
  driver.WaitAndTap("factory");
  driver.WaitFor("exit");
  driver.Step(2);
}

void LeaveFactory(Driver& driver) {
  // The upgrade panel lies over the exit button.
  if (Driver::Sees("close")) driver.Tap("close");
  driver.Tap("exit");
  ReachMenu(driver);
}

void Thumb::Push(Driver& driver, Vec2 direction) {
  if (!InFactory()) throw DriverError("Out of the factory");
  const Joystick& joystick = *FindFirst<Joystick>();
  if (_down && !joystick.held()) {
    // The press went to something else, or the joystick let go: a frame sees the lift first.
    Lift(driver);
    return;
  }
  if (std::exchange(_lifted, false)) return;
  if (!_down) {
    // Beside whatever button is under the joystick's own spot.
    if (const auto grip = FindGrip(joystick)) {
      driver.TouchDown(*grip);
      _down = true;
    }
    return;
  }
  // A slow drift with a tremor on top, pulled back towards what is meant. The drift moves on by
  // the sixtieths of a second played, so that the hand wanders as far in a second at any frame
  // rate. After a while off the stick it moves on once, as it did for a press's first frame.
  const auto ticks =
      static_cast<std::int64_t>(std::floor(driver.secondsPlayed() * kDriftTicks + 1e-6));
  if (_driftTicks < 0 || ticks - _driftTicks > kMostDriftTicks) _driftTicks = ticks - 1;
  for (; _driftTicks < ticks; ++_driftTicks) {
    _degrees = Clamp(_degrees * 0.97F + _random.Range(-6.0F, 6.0F), -_wobble, _wobble);
    _push = Clamp(_push + _random.Range(-0.08F, 0.08F), 0.5F, 1.3F);
  }
  const float radians = (_degrees + _random.Range(-5.0F, 5.0F)) * kDegToRad;
  const Vec2 aim{direction.x * std::cos(radians) - direction.y * std::sin(radians),
                 direction.x * std::sin(radians) + direction.y * std::cos(radians)};
  const Vec2 base = joystick.TouchPointFor({});
  const Vec2 reach = joystick.TouchPointFor(Normalized(aim)) - base;
  driver.TouchMove(base + reach * _push + _random.InsideUnitCircle() * 3.0F);
}

void Thumb::Lift(Driver& driver) {
  if (!std::exchange(_down, false)) return;
  driver.TouchUp();
  _lifted = true;
}

void HeadFor(Driver& driver, Vec3 place, Thumb& thumb, const std::function<bool()>& stop) {
  // Looked at again at each point on the way, as the creature seldom comes to it exactly.
  constexpr int kMostAims = 8;
  bool stopped = false;
  const auto stopping = [&] {
    stopped = stop && stop();
    return stopped;
  };
  for (int aims = 0; aims < kMostAims; ++aims) {
    std::vector<Vec3> way = AimsRound(Here(), place);
    // Too many in the way: by the gaps between the rows.
    if (way.empty() && SolidBetween(Here(), place)) way = WayPoints(Here(), place);
    std::erase_if(way, [](Vec3 point) { return Distance(point, Here()) < kPassed; });
    if (way.empty()) break;
    SteerTo(driver, way.front(), kPassed, &thumb, stopping);
    if (!InFactory() || stopped) return;
  }
  SteerTo(driver, place, kArrived, &thumb, stopping);
}

void WalkTo(Driver& driver, Vec3 place, Thumb* thumb) {
  if (thumb != nullptr) {
    HeadFor(driver, place, *thumb);
    thumb->Lift(driver);
  } else {
    for (const Vec3& point : WayPoints(Here(), place)) SteerTo(driver, point, kPassed, nullptr);
    SteerTo(driver, place, kArrived, nullptr);
    driver.StickOff();
  }
  driver.StepSeconds(0.3F);
}

void Build(Driver& driver, Vec3 pad) {
  WalkTo(driver, pad);
  driver.WaitAndTap("build");
}

void CarryFood(Driver& driver) {
  const Ref<meta::PlayerController> player = FindFirst<meta::PlayerController>();
  WalkTo(driver, plan::kGenerator + kStationPad);
  if (!driver.StepUntil([&] { return player->takenFoodCount() >= player->foodCapacity(); })) {
    throw DriverError("The generator gave no full stack");
  }
  WalkTo(driver, plan::kDistributor + kStationPad);
  if (player->takenFoodCount() > 0) throw DriverError("The distributor did not take the food");
}

void OpenUpgrades(Driver& driver) {
  WalkTo(driver, plan::kTerminal + kStationPad);
  driver.WaitFor("close");
}

std::vector<StageVisit> FollowTutorial(Driver& driver, const TutorialFollowing& following) {
  constexpr int kOver = -1;
  const auto stageNow = [] { return FactoryData::Get().tutorial->GetCurrentStageIndex(); };
  const auto& pointer = *FindFirst<meta::TutorialPointer>();
  const Vec3 generator = plan::kGenerator + kStationPad;
  const Vec3 exit = plan::kExit + kRight * 0.7F;
  bool detoured = !following.detour.has_value();
  std::vector<StageVisit> visits;
  while (InFactory() && stageNow() != kOver) {
    const int stage = stageNow();
    const auto done = [&] { return !InFactory() || stageNow() != stage; };
    if (!driver.StepUntil([&] { return pointer.target() != nullptr || done(); })) {
      throw DriverError(fmt::format("Nothing is pointed at in stage {}", stage));
    }
    if (done()) continue;
    StageVisit visit{.stage = stage, .place = pointer.target()->position() * Vec3(1, 0, 1)};
    const double start = driver.secondsPlayed();
    // The upgrades' card lies over the hall.
    if (Driver::CanTap("close")) driver.Tap("close");
    if (!detoured && Distance(visit.place, generator) < kArrived) {
      HeadFor(driver, *following.detour, following.thumb, done);
      detoured = true;
    }
    HeadFor(driver, visit.place, following.thumb, done);
    following.thumb.Lift(driver);
    const double arrived = driver.secondsPlayed();
    visit.walkingSeconds = static_cast<float>(arrived - start);

    const auto buildable = [] { return Driver::Sees("build-hint") && Driver::CanTap("build"); };
    if (driver.StepUntil([&] { return done() || buildable(); }, following.patience) && !done()) {
      driver.Tap("build");
    }
    const float left = following.patience - static_cast<float>(driver.secondsPlayed() - arrived);
    if (!driver.StepUntil(done, std::max(left, 0.0F))) {
      throw DriverError(fmt::format("Stage {} did not move on within {} s at ({:.1f}, {:.1f})",
                                    stage, following.patience, Here().x, Here().z));
    }
    visit.waitingSeconds = static_cast<float>(driver.secondsPlayed() - arrived);
    visits.push_back(visit);
    if (!InFactory() && Distance(visit.place, exit) > kArrived) {
      throw DriverError(fmt::format("Out of the factory in stage {}", stage));
    }
  }
  following.thumb.Lift(driver);
  return visits;
}

}  // namespace clamber::playtest
