/*
 * Chooses each frame between following the path, waiting and wriggling free. The path is the route
 * or, while there is one, a detour to an item or back to the route; `path()` picks it for
 * tracking, timing and steering alike. `Steer` first lets the movers record the frame, then
 * updates the path, and only then decides whether to wait. Headway is measured on the current
 * path, so whatever swaps the path must also call `RestartHeadway`.
 */
#include "playtest/bot/pilot.h"

#include <algorithm>

#include "common/player_data.h"
#include "gameplay/character/body_mover.h"
#include "gameplay/hints/start_tutorial.h"
#include "gameplay/items/item.h"
#include "gameplay/levels/level.h"
#include "platform/core/time.h"
#include "playtest/bot/path_finder.h"
#include "playtest/bot/steering.h"
#include "playtest/bot/terrain.h"
#include "playtest/bot/timing.h"
#include "playtest/driver.h"

namespace clamber::playtest {
namespace {

constexpr float kArrival = 1;      // This near to the end of a path counts as being there.
constexpr float kAstray = 3.5F;    // This far from a path counts as having lost it.
constexpr float kRejoinAhead = 3;  // How much of the route a detour may cut off.
constexpr float kSearchInterval = 0.5F;

constexpr float kSlowestDetour = 1.2F;  // Units a second.
constexpr float kDetourGrace = 6;

constexpr float kHeadway = 0.4F;
constexpr float kStallSeconds = 3;
constexpr float kWriggleSeconds = 1;
constexpr float kWriggleAngle = 110;

Vec3 BodyPosition() { return PlayerData::playerMover->GetMeanPosition(false); }

/// The level's own route, or failing that a way to the finish.
Path RouteOfLevel() {
  const auto* tutorial = FindFirst<StartTutorial>();
  if (tutorial != nullptr && !tutorial->config.points.empty()) {
    // The tutorial's way points leave out the start.
    std::vector<Vec3> points = tutorial->config.points;
    points.insert(points.begin(), FindFirst<Level>()->config.playerStart->position());
    return Path(points);
  }
  for (const Ref<Item>& item : FindAll<Item>()) {
    if (item->type() != ItemType::Finish) continue;
    const Vec3 finish = item->gameObject().position();
    return FindPath(BodyPosition(), finish).value_or(Path({BodyPosition(), finish}));
  }
  throw DriverError("No level is open");
}

bool IsAstray(const Path& path, Vec3 position) {
  return Distance(path.PointAt(path.progress()), position) > kAstray ||
         !IsInSight(position, path.PointAt(path.progress()));
}

}  // namespace

// `_errands` is built from `_route`, so the route has to stay declared before it.
Pilot::Pilot(bool withCoins)
    : _route(RouteOfLevel()), _errands(_route, withCoins), _movers(Mover::FindAll()) {
  _route.SetProgress(_route.NearestPlace(BodyPosition(), 0, _route.length()));
  RestartHeadway();
}

Vec2 Pilot::Steer() {
  // This comes before any early return, since a frame left out would shift every forecast.
  for (Mover& mover : _movers) mover.Watch();
  const Vec3 position = BodyPosition();
  Navigate(position);
  if (IsWaiting()) {
    // Standing still on purpose must not be taken for a stall.
    RestartHeadway();
    return {};
  }
  CheckHeadway(position);
  return Time::now() < _wriggleEnd ? _wriggle : DirectionAlong(path(), *PlayerData::playerMover);
}

void Pilot::Navigate(Vec3 position) {
  path().Track(position);
  // Tracking goes on in every frame, but after a search, even a failed one, decisions about
  // detours rest for half a second.
  if (Time::now() < _nextSearch) return;
  if (_detour) return ContinueDetour(position);
  if (Item* item = _errands.DueAt(_route.progress() + kArrival)) return Fetch(*item, position);
  if (IsAstray(_route, position)) ReturnToRoute(position);
}

void Pilot::ContinueDetour(Vec3 position) {
  const Path& way = _detour->path;
  const bool late = Time::now() > _detour->deadline;
  if (!_detour->item) {
    if (late || IsAstray(way, position) || way.length() - way.progress() < kArrival) {
      ReturnToRoute(position);
    }
    return;
  }

  // A copy, because `ReturnToRoute` and `SetOff` discard or replace the detour that holds the
  // original.
  const Ref<Item> item = *_detour->item;
  const bool done = !item || item->collected();
  if (!done && late) _errands.Postpone(*item, _route.progress());
  if (done || late) {
    ReturnToRoute(position);
    // `ReturnToRoute` may just have set off on a way back. `Fetch` replaces that only if it finds
    // a path to the next item.
    if (Item* next = _errands.DueAt(_route.progress() + kArrival)) Fetch(*next, position);
    return;
  }
  const Vec3 goal = item->gameObject().position();
  // A found path ends exactly at the goal it was given, so a gap here means that the item has
  // moved since.
  if (IsAstray(way, position) || Distance(goal, way.end()) > kArrival) {
    const double deadline = _detour->deadline;
    // The old deadline is kept, or an item that keeps moving could be chased for ever.
    if (SetOff(position, goal, item)) _detour->deadline = deadline;
  }
}

void Pilot::Fetch(Item& item, Vec3 position) {
  if (!SetOff(position, item.gameObject().position(), item)) {
    _errands.Postpone(item, _route.progress());
  }
}

void Pilot::ReturnToRoute(Vec3 position) {
  _detour.reset();
  const float progress = _route.progress();
  // Tries the cheapest remedy first: a place up to 3 units on, then one anywhere on the part
  // already passed, and last a search for a way back. If that fails as well, the route is simply
  // followed from the progress.
  _route.SetProgress(_route.NearestPlace(position, progress, progress + kRejoinAhead));
  if (IsAstray(_route, position)) _route.SetProgress(_route.NearestPlace(position, 0, progress));
  if (IsAstray(_route, position)) SetOff(position, _route.PointAt(_route.progress()), std::nullopt);
  RestartHeadway();
}

bool Pilot::SetOff(Vec3 position, Vec3 goal, std::optional<Ref<Item>> item) {
  _nextSearch = Time::now() + kSearchInterval;
  const std::optional<Path> way = FindPath(position, goal);
  if (!way) return false;
  // A way of 12 units gets 6 + 12 / 1.2 = 16 seconds.
  _detour = {*way, item, Time::now() + kDetourGrace + way->length() / kSlowestDetour};
  RestartHeadway();
  return true;
}

bool Pilot::IsWaiting() {
  if (Time::now() >= _nextDecision) {
    _nextDecision = Time::now() + kTimingTick;
    _isWaiting = ShouldWait(path(), _movers, _isWaiting);
    // The decision holds for one tick, so the deadline moves by as much and waiting does not make
    // the detour late.
    if (_isWaiting && _detour) _detour->deadline += kTimingTick;
  }
  // Without a grip, letting go of the joystick is falling.
  const BodyMover& body = *PlayerData::playerMover;
  return _isWaiting && (body.fixedBalls() >= 2 || body.inWater());
}

void Pilot::CheckHeadway(Vec3 position) {
  // The margin keeps swaying back and forth from passing for headway.
  if (path().progress() > _bestProgress + kHeadway) RestartHeadway();
  if (Time::now() < _lastHeadway + kStallSeconds) return;
  RestartHeadway();

  // The remedies take turns: a door may need opening, a way round may exist, or limbs may only need
  // other holds.
  const bool blocked = !IsInSight(position, path().PointAhead(kAstray));
  Item* opener = blocked && !_detour ? _errands.NextOpener() : nullptr;
  if (opener != nullptr) return Fetch(*opener, position);
  // The count goes up first: stall 1 wriggles, stall 2 looks for a way to a point 6 units on along
  // the route. During a detour, or if no way is found, it wriggles instead.
  if (++_stalls % 2 == 0 && !_detour &&
      SetOff(position, _route.PointAhead(kRejoinAhead * 2), std::nullopt)) {
    return;
  }
  // The direction is drawn once and held for the whole second; drawn anew in each frame, the turns
  // would largely cancel out.
  _wriggle = AngleAxis(_random.Range(-kWriggleAngle, kWriggleAngle), kForward) *
             DirectionAlong(path(), *PlayerData::playerMover);
  _wriggleEnd = Time::now() + kWriggleSeconds;
}

void Pilot::RestartHeadway() {
  _bestProgress = path().progress();
  _lastHeadway = Time::now();
}

}  // namespace clamber::playtest
