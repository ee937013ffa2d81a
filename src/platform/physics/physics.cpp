/*
 * Answers casts and overlaps in two stages: the broad phase proposes fixtures, and then the layer
 * mask and the fixture's own exact test decide. Both kinds of query first apply any queued moves
 * through CurrentScene.
 */
#include "platform/physics/physics.h"

#include <algorithm>

#include "platform/core/run.h"
#include "platform/physics/internal/simulation.h"

namespace clamber {
namespace {

using physics::Fixture;
using physics::Simulation;

const physics::BroadPhase& CurrentScene() {
  auto& simulation = PerRun<Simulation>();
  simulation.FollowObjects();
  return simulation.broadPhase();
}

bool IsOlder(const Collider* a, const Collider* b) { return a->fixture().id() < b->fixture().id(); }

}  // namespace

std::optional<RaycastHit> Physics::Linecast(Vec3 from, Vec3 to, LayerMask mask) {
  return Raycast({from, Normalized(to - from)}, Distance(from, to), mask);
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask mask) {
  std::optional<RaycastHit> nearest;
  const Vec3 end = ray.origin + ray.direction * maxDistance;
  CurrentScene().ForEachAlong(ray.origin, end, [&](const Fixture& fixture) {
    if (mask.Contains(fixture.layer())) {
      // Each test reaches only as far as the best hit so far, so a later fixture has to beat it.
      if (auto hit = fixture.Raycast(ray, nearest ? nearest->distance : maxDistance)) nearest = hit;
    }
    // Tells the tree how much of the segment still matters: a hit at 3 of 10 leaves 0.3. The check
    // on maxDistance avoids dividing by zero.
    return nearest && maxDistance > 0 ? nearest->distance / maxDistance : 1.0F;
  });
  return nearest;
}

std::size_t Physics::OverlapSphere(Vec3 center, float radius, std::span<Collider*> results,
                                   LayerMask mask) {
  std::size_t count = 0;
  const auto region = btDbvtVolume::FromCR(physics::ToBullet(center), radius);
  CurrentScene().ForEachIn(region, [&](const Fixture& fixture) {
    // The region is a box around the sphere, so fixtures near its corners can still be out of
    // reach.
    if (!mask.Contains(fixture.layer()) || fixture.SeparationOf(center).distance > radius) return;
    // An insertion sort, in which the newest falls off the end of a full buffer.
    Collider* carried = &fixture.collider();
    // With ids 2 and 5 stored, 3 trades places with 5, which is then appended if there is room and
    // dropped if not.
    for (Collider*& stored : results.first(count)) {
      if (IsOlder(carried, stored)) std::swap(carried, stored);
    }
    if (count < results.size()) results[count++] = carried;
  });
  return count;
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  a.fixture().SetIgnored(b.fixture(), ignore);
  b.fixture().SetIgnored(a.fixture(), ignore);
}

void Physics::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  PerRun<Simulation>().contacts().IgnoreLayers(layerA, layerB, ignore);
}

double Physics::secondsSimulating() { return PerRun<Simulation>().secondsSimulating(); }

}  // namespace clamber
