/*
 * Measures how far apart two fixtures are, and fills a manifold with the points at which the
 * solver should hold them. Pairs with a sphere need one separation query; others pass a bounding
 * box test first, then go to the prisms or to Bullet's detectors. Collide prepares the points for
 * a step and HoldsWithin reads them again afterwards, while AreWithin needs no manifold.
 */
#include "platform/physics/internal/narrow_phase.h"

#include <optional>

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "platform/physics/internal/body.h"
#include "platform/physics/internal/bullet_math.h"
#include "platform/physics/internal/fixture.h"

namespace clamber::physics {
namespace {

constexpr int kPooledManifolds = 512;
constexpr float kContactReach = 0.04F;

btDefaultCollisionConstructionInfo PoolSizes() {
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = kPooledManifolds;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = 1;  // The detectors are called directly.
  return sizes;
}

/// The shortest way from one fixture to another.
struct Gap {
  float width;  ///< Negative where they overlap.
  Vec3 pointOnB;
  Vec3 normalOnB;
};

/// None unless one of the two is a sphere.
std::optional<Gap> SphereGap(const Fixture& a, const Fixture& b) {
  if (const std::optional<float> radius = a.shape().sphereRadius()) {
    // With the centre 2 above a flat top and a radius of 0.5, the width is 1.5 and the point on b
    // lies 2 below the centre.
    const auto [distance, normal] = b.SeparationOf(a.pose().position);
    return Gap{distance - *radius, a.pose().position - normal * distance, normal};
  }
  if (const std::optional<float> radius = b.shape().sphereRadius()) {
    const auto [distance, normal] = a.SeparationOf(b.pose().position);
    // The normal came from a's surface, so it is reversed to point from b to a.
    return Gap{distance - *radius, b.pose().position - normal * *radius, -normal};
  }
  return std::nullopt;
}

/// False if the boxes around the two, grown by `gap`, are apart, since then more than `gap` lies
/// between the shapes: this spares the distance query for most neighbours in a heap of debris.
bool BoxesWithin(const Fixture& a, const Fixture& b, float gap) {
  btDbvtVolume grown = a.volume();
  grown.Expand(btVector3(gap, gap, gap));
  return Intersect(grown, b.volume());
}

Vec3 VelocityOf(const Fixture& fixture) {
  return fixture.body() != nullptr ? fixture.body()->velocity() : Vec3();
}

// A body's collision object may stand for several fixtures, so shape and transform come from the
// fixture and not from that object.
btCollisionObjectWrapper Wrap(Fixture& fixture) {
  return {nullptr, &fixture.shape().bullet(), &fixture.collisionObject(), fixture.transform(), -1,
          -1};
}

void FindContactPoints(const Fixture& a, const Fixture& b, btManifoldResult& result) {
  btDiscreteCollisionDetectorInterface::ClosestPointInput input;
  input.m_transformA = a.transform();
  input.m_transformB = b.transform();
  const auto* boxA = dynamic_cast<const btBoxShape*>(&a.shape().bullet());
  const auto* boxB = dynamic_cast<const btBoxShape*>(&b.shape().bullet());
  if (boxA != nullptr && boxB != nullptr) {
    // This can give several points in one call, so a box may have its whole footing at once.
    btBoxBoxDetector(boxA, boxB).getClosestPoints(input, result, nullptr);
    return;
  }
  // This finds one point; the manifold collects a footing over several steps.
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver penetration;
  btGjkPairDetector(&a.shape().bullet(), &b.shape().bullet(), &simplex, &penetration)
      .getClosestPoints(input, result, nullptr);
}

}  // namespace

// The dispatcher is built from the configuration, which therefore has to stay declared before it.
NarrowPhase::NarrowPhase() : _configuration(PoolSizes()), _dispatcher(&_configuration) {
  _dispatcher.setDispatcherFlags(0);  // The default asks a body for its one shape.
}

bool NarrowPhase::AreWithin(const Fixture& a, const Fixture& b, float gap) {
  if (const std::optional<Gap> found = SphereGap(a, b)) return found->width <= gap;
  if (!BoxesWithin(a, b, gap)) return false;
  const btConvexShape& shapeA = a.shape().bullet();
  const btConvexShape& shapeB = b.shape().bullet();
  btGjkEpaSolver2::sResults cores;
  const bool apart = btGjkEpaSolver2::Distance(&shapeA, a.transform(), &shapeB, b.transform(),
                                               ToBullet(kRight), cores);
  // Distance measures the shapes without their margins, and fails where those cores overlap. Cores
  // 0.09 apart with margins of 0.04 each leave 0.01, which is not within a gap of 0.
  return !apart || cores.distance - shapeA.getMargin() - shapeB.getMargin() <= gap;
}

NarrowPhase::Manifold NarrowPhase::MakeManifold(Fixture& a, Fixture& b) {
  return {_dispatcher.getNewManifold(&a.collisionObject(), &b.collisionObject()), {&_dispatcher}};
}

bool NarrowPhase::HoldsWithin(const btPersistentManifold& manifold, const Fixture& a,
                              const Fixture& b, float gap) {
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& point = manifold.getContactPoint(i);
    const btVector3 apart =
        a.transform() * point.m_localPointA - b.transform() * point.m_localPointB;
    // Measured along the normal, so sliding sideways does not count as parting; an overlap comes
    // out negative and passes.
    if (apart.dot(point.m_normalWorldOnB) <= gap) return true;
  }
  return false;
}

void NarrowPhase::Collide(Fixture& a, Fixture& b, btPersistentManifold& manifold, float seconds) {
  const btCollisionObjectWrapper wrapperA = Wrap(a);
  const btCollisionObjectWrapper wrapperB = Wrap(b);
  btManifoldResult result(&wrapperA, &wrapperB);
  result.setPersistentManifold(&manifold);

  if (const std::optional<Gap> gap = SphereGap(a, b)) {
    // The normal points from b to a, so this is positive while the two are closing. A ball falling
    // at 30 towards a static floor covers 0.6 in a step of 0.02; the threshold becomes 0.64, and a
    // floor 0.5 below gets its contact now.
    const float approach = Dot(VelocityOf(b) - VelocityOf(a), gap->normalOnB) * seconds;
    manifold.clearManifold();
    // Has to come before the point is added, since Bullet discards a point that is farther apart
    // than the threshold.
    manifold.setContactBreakingThreshold(kContactReach + std::max(approach, 0.0F));
    result.addContactPoint(ToBullet(gap->normalOnB), ToBullet(gap->pointOnB), gap->width);
    return;
  }

  const float reach = manifold.getContactBreakingThreshold();  // No point lies farther apart.
  // True from the prisms means that they dealt with the pair, even if they found no point.
  if (BoxesWithin(a, b, reach) && !_prisms.Collide(a, b, reach, result)) {
    FindContactPoints(a, b, result);
  }
  // Runs even when the boxes are apart, so that points left from earlier steps are dropped once
  // they have parted.
  result.refreshContactPoints();
}

}  // namespace clamber::physics
