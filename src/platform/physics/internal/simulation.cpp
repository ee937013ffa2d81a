/*
 * Advances the awake bodies and keeps the broad phase and the contact table in line with them.
 * Moves made from outside are only queued, and FollowObjects applies them before poses are used. A
 * step turns forces into velocities, lets partners and then the solver change these, moves the
 * bodies, and last updates the contacts. The `awake` and `moved` flags mirror membership of the
 * lists, so nothing is listed twice and a removal searches a list only when it has to.
 */
#include "platform/physics/internal/simulation.h"

#include <chrono>

#include "platform/physics/internal/body.h"
#include "platform/physics/internal/joint.h"

namespace clamber::physics {
namespace {

constexpr std::size_t kExpectedMovers = 128;

// Null, for a collider without a body, also when the RigidBody it finds is not live. Reattach
// relies on this to release the fixtures of a disabled body.
Body* BodyOf(const Fixture& fixture) {
  const RigidBody* owner = fixture.collider().gameObject().FindInParents<RigidBody>();
  return owner != nullptr && owner->isLive() ? &owner->body() : nullptr;
}

}  // namespace

Simulation::Simulation() {
  _movedBodies.reserve(kExpectedMovers);
  _movedFixtures.reserve(kExpectedMovers);
  _solverManifolds.reserve(kExpectedMovers);
}

// The order matters: queued moves are applied first, the fixture takes its pose from its body and
// object before it enters the tree, and WatchNeighbours needs the leaf that it has there.
void Simulation::Add(Fixture& fixture) {
  FollowObjects();
  fixture.AttachTo(BodyOf(fixture));
  fixture.FollowObject();
  _broadPhase.Add(fixture);
  WatchNeighbours(fixture);
}

void Simulation::Remove(Fixture& fixture) {
  // A pointer left in the list would be followed by the next FollowObjects.
  if (std::exchange(fixture.moved, false)) std::erase(_movedFixtures, &fixture);
  _broadPhase.Remove(fixture);
  fixture.AttachTo(nullptr);
}

void Simulation::Reattach(Fixture& fixture) {
  if (fixture.leaf == nullptr || fixture.body() == BodyOf(fixture)) return;
  Remove(fixture);
  Add(fixture);
}

void Simulation::Wake(Body& body) {
  if (body.owner().isLive() && !std::exchange(body.awake, true)) _awake.push_back(&body);
}

void Simulation::Remove(Body& body) {
  if (std::exchange(body.awake, false)) std::erase(_awake, &body);
  if (std::exchange(body.moved, false)) std::erase(_movedBodies, &body);
}

void Simulation::NoteMoved(Fixture& fixture) {
  if (fixture.leaf != nullptr && !std::exchange(fixture.moved, true)) {
    _movedFixtures.push_back(&fixture);
  }
}

void Simulation::NoteMoved(Body& body) {
  if (!std::exchange(body.moved, true)) _movedBodies.push_back(&body);
}

void Simulation::FollowObjects() {
  // Bodies go first, because each one that has really moved queues its fixtures for the loop
  // below.
  for (Body* body : _movedBodies) {
    body->moved = false;
    if (!body->FollowObject()) continue;
    for (Fixture* fixture : body->fixtures()) NoteMoved(*fixture);
  }
  _movedBodies.clear();

  for (Fixture* fixture : _movedFixtures) {
    fixture->moved = false;
    fixture->FollowObject();
    Cover(*fixture);
  }
  _movedFixtures.clear();
}

void Simulation::Cover(Fixture& fixture, Vec3 travel) {
  if (_broadPhase.Cover(fixture, travel)) WatchNeighbours(fixture);
}

void Simulation::WatchNeighbours(Fixture& fixture) {
  _broadPhase.ForEachIn(fixture.leaf->volume,
                        [&](Fixture& other) { _contacts.Watch(fixture, other); });
}

void Simulation::MoveFixtures(const Body& body) {
  for (Fixture* fixture : body.fixtures()) {
    fixture->FollowBody();
    Cover(*fixture);
  }
}

void Simulation::Step(float seconds) {
  const auto start = std::chrono::steady_clock::now();
  FollowObjects();
  for (Body* body : _awake) body->BeginStep(seconds);
  for (StepPartner* partner : _partners) partner->BeforeContacts(seconds);
  Solve(seconds);
  for (Body* body : _awake) {
    body->EndStep(seconds);
    MoveFixtures(*body);
  }
  Show(1);
  FollowObjects();  // Whatever is parented to a body has come along.
  // Bodies that have come to rest leave only now, after Show has put their objects at the final
  // pose.
  for (Body* body : _awake) body->awake = !body->isIdle();
  std::erase_if(_awake, [](const Body* body) { return !body->awake; });
  for (StepPartner* partner : _partners) partner->AfterMotion();
  _contacts.Update();
  _secondsSimulating +=
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

  // Callbacks run last, when no loop over the awake bodies is under way, and outside the time
  // measured.
  _contacts.SendCallbacks();
}

void Simulation::Solve(float seconds) {
  _solverBodies.clear();
  for (Body* body : _awake) {
    // Covers the path ahead as well, so that contacts are there before the body arrives: at 6
    // units a second, a step of 0.02 reaches 0.12 further. This must precede CollectManifolds, and
    // includes kinematic bodies, which the solver is not given.
    for (Fixture* fixture : body->fixtures()) Cover(*fixture, body->velocity() * seconds);
    if (body->isDynamic()) _solverBodies.push_back(&body->bullet());
  }
  _solverJoints.clear();
  for (Joint* joint : _joints) {
    if (joint->isActive()) _solverJoints.push_back(&joint->bullet());
  }
  _solverManifolds.clear();
  _contacts.CollectManifolds(seconds, _solverManifolds);
  if (_solverJoints.empty() && _solverManifolds.empty()) return;

  btContactSolverInfo settings;
  settings.m_timeStep = seconds;
  settings.m_splitImpulsePenetrationThreshold = 0;  // Getting out of a wall never gives speed.
  _solver.solveGroup(_solverBodies.data(), static_cast<int>(_solverBodies.size()),
                     _solverManifolds.data(), static_cast<int>(_solverManifolds.size()),
                     _solverJoints.data(), static_cast<int>(_solverJoints.size()), settings,
                     nullptr, &_narrowPhase.dispatcher());
}

void Simulation::Show(float fraction) {
  FollowObjects();
  for (Body* body : _awake) body->Show(fraction);
}

}  // namespace clamber::physics
