// The physical scene of a run. It drives Bullet's tree, collision algorithms and solver itself
// instead of through a btDynamicsWorld, which visits every wall several times in each step and
// filters contacts by body, where the game needs them by collider.
#pragma once

#include <vector>

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

#include "platform/physics/internal/broad_phase.h"
#include "platform/physics/internal/contact_table.h"

namespace clamber::physics {

/// A second solver that shares the bodies, such as that of ropes.
class StepPartner {
 public:
  /// Forces have become velocities, which it may change. Contacts and joints come next.
  virtual void BeforeContacts(float seconds) = 0;
  /// The bodies have their new poses.
  virtual void AfterMotion() = 0;

 protected:
  ~StepPartner() = default;
};

class Simulation {
 public:
  Simulation();

  void Add(Fixture& fixture);
  void Remove(Fixture& fixture);
  /// Moves an enabled fixture to another body, if its collider now belongs to one.
  void Reattach(Fixture& fixture);

  /// Has the body stepped until it is idle again.
  void Wake(Body& body);
  void Remove(Body& body);

  void Add(Joint& joint) { _joints.push_back(&joint); }
  void Remove(Joint& joint) { std::erase(_joints, &joint); }
  void Add(StepPartner& partner) { _partners.push_back(&partner); }
  void Remove(StepPartner& partner) { std::erase(_partners, &partner); }

  // Moved objects are only noted. FollowObjects catches up with them, before any pose is used.
  void NoteMoved(Fixture& fixture);
  void NoteMoved(Body& body);
  void FollowObjects();

  /// Simulates `seconds` and then sends the contact callbacks.
  void Step(float seconds);

  /// Puts the objects of interpolated bodies `fraction` of the way through the last step.
  void Show(float fraction);

  [[nodiscard]] const BroadPhase& broadPhase() const { return _broadPhase; }
  [[nodiscard]] ContactTable& contacts() { return _contacts; }
  [[nodiscard]] double secondsSimulating() const { return _secondsSimulating; }

 private:
  void Cover(Fixture& fixture, Vec3 travel = {});
  void WatchNeighbours(Fixture& fixture);
  void MoveFixtures(const Body& body);
  void Solve(float seconds);

  std::vector<Body*> _awake;
  std::vector<Joint*> _joints;
  std::vector<StepPartner*> _partners;
  std::vector<Body*> _movedBodies;
  std::vector<Fixture*> _movedFixtures;

  BroadPhase _broadPhase;
  NarrowPhase _narrowPhase;
  ContactTable _contacts{_narrowPhase, _joints};

  btSequentialImpulseConstraintSolver _solver;
  std::vector<btCollisionObject*> _solverBodies;
  std::vector<btPersistentManifold*> _solverManifolds;
  std::vector<btTypedConstraint*> _solverJoints;

  double _secondsSimulating = 0;
};

}  // namespace clamber::physics
