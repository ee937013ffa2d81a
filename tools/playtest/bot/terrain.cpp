/*
 * Classifies colliders as walls, holds and hazards, works out how long their cycles take, and
 * measures the space around a point. `LookAround` leaves moving walls out of `wall` and
 * `fixedHold`, and moving or switching hazards out of `hazard`, because those distances hold only
 * for the present; the periods computed here are what the forecasts use for such things. The line
 * tests below answer for sight, shelter and grip, and look at the first thing hit on the wall
 * layer.
 */
#include "playtest/bot/terrain.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/creature/rig.h"
#include "engine/actions/level_actions.h"
#include "gameplay/hazards/area_damage.h"
#include "gameplay/hazards/moving_obstacle.h"
#include "gameplay/hazards/obstacle.h"
#include "gameplay/items/item.h"
#include "gameplay/tags.h"
#include "platform/core/time.h"
#include "platform/physics/physics.h"

namespace clamber::playtest {
namespace {

constexpr LayerMask kWalls{Layers::kWalls};
constexpr std::size_t kMostNeighbours = 96;

// The timers of hazards run over by a frame or so at each change of phase.
constexpr float kTravelOverrunFrames = 7;
constexpr float kSwitchOverrunFrames = 4;

// Ice blocks the body like any wall but gives no grip.
bool IsHold(const Collider& collider) {
  return IsWall(collider) && !collider.gameObject().HasTag(Tags::kIce);
}

/// A ball that spins about its own centre is no different from one at rest.
bool SpinsInPlace(const Collider& collider, const GameObject& axle) {
  constexpr float kTolerance = 0.05F;
  return dynamic_cast<const SphereCollider*>(&collider) != nullptr &&
         Distance(collider.bounds().center, axle.position()) < kTolerance;
}

}  // namespace

bool IsWall(const Collider& collider) {
  const GameObject& object = collider.gameObject();
  // A box gives way to the first touch.
  return object.layer() == Layers::kWalls && object.FindInParents<Item>() == nullptr;
}

bool IsHazard(const Collider& collider) {
  const GameObject& object = collider.gameObject();
  return object.Find<Obstacle>() != nullptr || object.Find<ActionFailed>() != nullptr;
}

float TravelPeriod(const Collider& collider) {
  // Motion is inherited from parents, so the search climbs from the collider upwards. The nearest
  // ancestor that really moves it decides; one whose obstacle is idle or merely spins a centred
  // ball is passed over.
  for (const GameObject* object = &collider.gameObject(); object; object = object->parent()) {
    const auto* mover = object->Find<MovingObstacle>();
    if (mover == nullptr) continue;
    const MovingObstacle::Config& motion = mover->config;
    if (motion.isMoving) {
      // A move period of 2 with pauses of 1 and 0.5 makes 5.5 seconds, plus seven frames.
      return 2 * motion.movePeriod + motion.forwardPause + motion.backwardPause +
             kTravelOverrunFrames * Time::delta();
    }
    if (motion.isRotating && motion.rotateSpeed != 0 && !SpinsInPlace(collider, *object)) {
      // The sign of the speed is only the direction: 90 or -90 degrees a second both take 4
      // seconds.
      return 360 / std::abs(motion.rotateSpeed);
    }
  }
  return 0;
}

float SwitchPeriod(const Collider& collider) {
  const auto* timer = collider.gameObject().FindInParents<AreaDamage>();
  // A timer switches only the collider it names as its area. Others below the same parent count as
  // always on.
  if (timer == nullptr || timer->config.obstacleArea.get() != &collider) return 0;
  const AreaDamage::Config& times = timer->config;
  return times.pausePeriod + times.signalPeriod + times.damagePeriod +
         kSwitchOverrunFrames * Time::delta();
}

Surroundings LookAround(Vec3 point) {
  std::array<Collider*, kMostNeighbours> found{};
  const std::size_t count = Physics::OverlapSphere(point, Surroundings::kRange, found);
  Surroundings around;
  for (const Collider* collider : std::span(found).first(count)) {
    const float distance = Distance(collider->ClosestPoint(point), point);
    const auto note = [distance](float& nearest) { nearest = std::min(nearest, distance); };
    const bool moves = TravelPeriod(*collider) > 0;
    if (IsWall(*collider) && !moves) note(around.wall);
    // Unlike `wall`, this includes moving walls, since a limb can hold on to them as well.
    if (IsHold(*collider)) note(around.hold);
    if (IsHold(*collider) && !moves) note(around.fixedHold);
    if (IsHazard(*collider) && !moves && SwitchPeriod(*collider) == 0) note(around.hazard);
    // The closest point of a collider to a point inside it is that point itself, so zero means
    // being in the water. As `note` only ever lowers a distance, the order of the colliders does
    // not matter.
    if (distance == 0 && collider->gameObject().HasTag(Tags::kWater)) {
      around.hold = around.fixedHold = 0;
    }
  }
  return around;
}

bool IsInSight(Vec3 from, Vec3 to) {
  const auto hit = Physics::Linecast(from, to, kWalls);
  return !hit || !IsWall(*hit->collider);
}

bool IsSheltered(Vec3 point, Vec3 threat) {
  const auto hit = Physics::Linecast(point, threat, kWalls);
  // The threat must lie deeper than a limb's radius beyond the surface that was hit, or it would
  // still reach a limb planted there. Moving walls do not count: the line test sees them where
  // they are now, while the threat may be a forecast for another moment.
  return hit && Distance(hit->point, threat) > CreatureRig::kLimbRadius && IsWall(*hit->collider) &&
         TravelPeriod(*hit->collider) == 0;
}

bool FindsHold(Vec3 from, Vec3 to) {
  // Only the first hit counts, so a hold behind ice is not found.
  const auto hit = Physics::Linecast(from, to, kWalls);
  return hit && IsHold(*hit->collider);
}

}  // namespace clamber::playtest
