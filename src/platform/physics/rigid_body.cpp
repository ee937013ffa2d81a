/*
 * Turns the calls of game code into changes to a simulated body, which is made on first use.
 * Teleports go through the game object and reach the body when the simulation next follows its
 * objects, whereas kinematic moves set a target for the next step. Enabling and disabling also
 * hand the colliders below the object over to the right body.
 */
#include "platform/physics/rigid_body.h"

#include "platform/core/run.h"
#include "platform/physics/internal/body.h"
#include "platform/physics/internal/simulation.h"

namespace clamber {
namespace {

using physics::Body;
using physics::Simulation;

/// The simulation's body, after any teleport that is still to be noticed.
Body& Current(const RigidBody& owner) {
  Body& body = owner.body();
  // A body that is not live is not stepped, so its object is the authority on its pose.
  if (!owner.isLive()) body.FollowObject();
  if (body.moved) PerRun<Simulation>().FollowObjects();
  return body;
}

void ReattachColliders(const GameObject& object) {
  object.ForEachInChildren<Collider>([](const Collider& collider) {
    if (collider.isLive()) PerRun<Simulation>().Reattach(collider.fixture());
  });
}

}  // namespace

// Defined here, where Body is complete, since destroying the unique_ptr needs its definition.
RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

Body& RigidBody::body() const {
  if (!_body) _body = std::make_unique<Body>(const_cast<RigidBody&>(*this));
  return *_body;
}

void RigidBody::SetKinematic(bool isKinematic) {
  if (isKinematic == config.isKinematic) return;
  config.isKinematic = isKinematic;
  body().Reset();
  PerRun<Simulation>().Wake(body());
}

void RigidBody::SetInterpolate(bool interpolate) {
  config.interpolate = interpolate;
  if (!interpolate) Current(*this).Show(1);
}

Vec3 RigidBody::position() const { return Current(*this).pose().position; }
Quat RigidBody::rotation() const { return Current(*this).pose().rotation; }

// The object first catches up with the body, so that the teleport is measured from there.

void RigidBody::SetPosition(Vec3 position) {
  Current(*this).Show(1);
  gameObject().SetPosition(position);
}

void RigidBody::SetRotation(Quat rotation) {
  Current(*this).Show(1);
  gameObject().SetRotation(rotation);
}

void RigidBody::MovePosition(Vec3 position) {
  if (!config.isKinematic) return SetPosition(position);
  Current(*this).targetPosition = position;
  // An idle body is not stepped, so without this the target would go unused.
  PerRun<Simulation>().Wake(body());
}

void RigidBody::MoveRotation(Quat rotation) {
  if (!config.isKinematic) return SetRotation(rotation);
  Current(*this).targetRotation = glm::normalize(rotation);
  PerRun<Simulation>().Wake(body());
}

Vec3 RigidBody::velocity() const { return body().velocity(); }
Vec3 RigidBody::angularVelocity() const { return body().angularVelocity(); }

void RigidBody::SetVelocity(Vec3 velocity) {
  if (!config.isKinematic) body().SetVelocity(velocity);
}

void RigidBody::SetAngularVelocity(Vec3 velocity) {
  if (!config.isKinematic) body().SetAngularVelocity(velocity);
}

void RigidBody::AddForce(Vec3 force, ForceMode mode) {
  if (config.isKinematic) return;
  const bool byMass = mode == ForceMode::Force || mode == ForceMode::Impulse;
  // An impulse of 10 on a mass of 2 changes the velocity by 5 at once; a force of 10 is passed on
  // as an acceleration of 5.
  const Vec3 change = byMass ? force / config.mass : force;
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration) {
    body().Accelerate(change);
  } else {
    SetVelocity(velocity() + change);
  }
}

void RigidBody::AddExplosionForce(float force, Vec3 center, float radius, ForceMode mode) {
  const Vec3 away = position() - center;
  // Fades linearly with distance: force 100 and radius 4 give 75 at a distance of 1, and nothing
  // at 4.
  AddForce(Normalized(away) * force * (1 - InverseLerp(0, radius, Length(away))), mode);
}

void RigidBody::OnEnable() {
  // The pose comes first, so that the body is up to date when its colliders are attached.
  body().FollowObject();
  PerRun<Simulation>().Wake(body());
  ReattachColliders(gameObject());
}

// The owner must no longer be live here. BodyOf then stops answering this body, so each Reattach
// takes a fixture off it and the loop ends; otherwise Reattach would return without a change.
void RigidBody::OnDisable() {
  auto& simulation = PerRun<Simulation>();
  simulation.Remove(body());
  while (!body().fixtures().empty()) simulation.Reattach(*body().fixtures().back());
}

void RigidBody::OnMoved() { PerRun<Simulation>().NoteMoved(body()); }

}  // namespace clamber
