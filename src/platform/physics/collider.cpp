/*
 * Links a collider component to the fixture that stands for it in the simulation. The fixture is
 * made on first use, from the config of that moment, and kept through disabling; enabling, moving
 * and changing parent are passed on to the simulation. Queries go through Placed, which brings the
 * fixture up to date with its object first.
 */
#include "platform/physics/collider.h"

#include "platform/core/run.h"
#include "platform/physics/internal/body.h"
#include "platform/physics/internal/simulation.h"

namespace clamber {
namespace {

using physics::Fixture;
using physics::Shape;
using physics::Simulation;

/// The collider's fixture, where the collider is now.
const Fixture& Placed(const Collider& collider) {
  Fixture& fixture = collider.fixture();
  // A fixture with a leaf is brought up to date through the simulation; one without has only its
  // own object to follow.
  if (fixture.leaf != nullptr) {
    PerRun<Simulation>().FollowObjects();
  } else {
    fixture.FollowObject();
  }
  return fixture;
}

}  // namespace

Collider::Collider() = default;
Collider::~Collider() = default;

bool Collider::isTrigger() const { return fixture().isTrigger(); }

RigidBody* Collider::attachedBody() const {
  // Reads _fixture directly, so that asking does not build the shape. Without a body there, it
  // searches the object and its ancestors.
  const physics::Body* body = _fixture ? _fixture->body() : nullptr;
  return body != nullptr ? &body->owner() : gameObject().FindInParents<RigidBody>();
}

Bounds Collider::bounds() const {
  const btDbvtVolume& volume = Placed(*this).volume();
  // Bullet's Extents is half the size: a box from 0 to 4 has centre 2 and extent 2.
  return {physics::FromBullet(volume.Center()), physics::FromBullet(volume.Extents())};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
  const auto [distance, normal] = Placed(*this).SeparationOf(point);
  // The normal points from the collider to the point. For a ball of radius 0.5 at the origin and a
  // point at x = 2, the distance is 1.5 and the result x = 0.5.
  return distance > 0 ? point - normal * distance : point;
}

Fixture& Collider::fixture() const {
  // If making it throws, _fixture stays null and the next use tries again.
  if (!_fixture) _fixture = const_cast<Collider*>(this)->MakeFixture();
  return *_fixture;
}

void Collider::OnEnable() { PerRun<Simulation>().Add(fixture()); }

// A collider whose shape was refused has no fixture.

void Collider::OnDisable() {
  if (_fixture) PerRun<Simulation>().Remove(*_fixture);
}

void Collider::OnMoved() {
  if (_fixture) PerRun<Simulation>().NoteMoved(*_fixture);
}

void Collider::OnParentChanged() {
  // The nearest RigidBody above may now be another one.
  if (_fixture) PerRun<Simulation>().Reattach(*_fixture);
}

std::unique_ptr<Fixture> SphereCollider::MakeFixture() {
  return std::make_unique<Fixture>(*this, Shape::Sphere(config.radius), config.center,
                                   config.isTrigger);
}

std::unique_ptr<Fixture> BoxCollider::MakeFixture() {
  return std::make_unique<Fixture>(*this, Shape::Box(config.size), config.center, config.isTrigger);
}

std::unique_ptr<Fixture> CapsuleCollider::MakeFixture() {
  return std::make_unique<Fixture>(*this, Shape::Capsule(config.radius, config.height),
                                   config.center, config.isTrigger);
}

std::unique_ptr<Fixture> ConvexCollider::MakeFixture() {
  // The points are already in the object's space, so there is no centre to add.
  return std::make_unique<Fixture>(*this, Shape::Hull(config.points), Vec3(), config.isTrigger);
}

}  // namespace clamber
