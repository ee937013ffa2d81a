// The exact geometry of two fixtures: whether they touch, and where.
#pragma once

#include <memory>

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>

#include "platform/physics/internal/prism_contact.h"

namespace clamber::physics {

class Fixture;

class NarrowPhase {
 public:
  struct ManifoldDeleter {
    btDispatcher* dispatcher;
    void operator()(btPersistentManifold* manifold) const { dispatcher->releaseManifold(manifold); }
  };
  /// The points at which two fixtures touch. It comes from a pool that it must not outlive.
  using Manifold = std::unique_ptr<btPersistentManifold, ManifoldDeleter>;

  NarrowPhase();

  /// Whether at most `gap` lies between the two.
  static bool AreWithin(const Fixture& a, const Fixture& b, float gap);

  Manifold MakeManifold(Fixture& a, Fixture& b);

  /// Whether a point of the manifold that `Collide` made for `a` and `b` lies within `gap` where
  /// the two are now. The solver's own points, so it spares a distance query after each step.
  static bool HoldsWithin(const btPersistentManifold& manifold, const Fixture& a, const Fixture& b,
                          float gap);

  /// Brings `manifold` up to date for a step of `seconds`. A sphere gets its contact before it
  /// arrives, so it cannot pass through anything, however fast it is.
  void Collide(Fixture& a, Fixture& b, btPersistentManifold& manifold, float seconds);

  [[nodiscard]] btDispatcher& dispatcher() { return _dispatcher; }

 private:
  PrismContact _prisms;
  btDefaultCollisionConfiguration _configuration;
  btCollisionDispatcher _dispatcher;
};

}  // namespace clamber::physics
