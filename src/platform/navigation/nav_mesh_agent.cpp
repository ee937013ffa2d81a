/*
 * Keeps a game object and its place in the crowd in step. Join takes a slot and Leave gives it up,
 * while the destination and _hasPath live here and so outlast a stop. Each frame the surface moves
 * the crowd and then calls FollowCrowd, which checks for arrival and copies position, velocity and
 * facing to the object.
 */
#include "platform/navigation/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/navigation/crowd.h"
#include "platform/navigation/nav_mesh_surface.h"

namespace clamber {
namespace {

/// Slower than this, the direction of movement is too unsteady to face.
constexpr float kMinTurningSpeed = 0.3F;

// q and -q are the same rotation, hence the abs; the min keeps rounding from pushing acos out of
// its range. At 540 degrees a second and 60 frames a second the limit is 9 degrees, so a quarter
// turn goes a tenth of the way. Equal rotations return early, before the division.
Quat TurnTowards(Quat from, Quat to, float maxDegrees) {
  const float degrees = 2 * std::acos(std::min(std::abs(glm::dot(from, to)), 1.0F)) * kRadToDeg;
  return degrees <= maxDegrees ? to : Slerp(from, to, maxDegrees / degrees);
}

}  // namespace

void NavMeshAgent::Warp(Vec3 position) {
  Leave();
  // Cleared before Join, which would otherwise ask for a path to the old destination.
  _hasPath = false;
  gameObject().SetPosition(position);
  Join();
}

void NavMeshAgent::SetDestination(Vec3 destination) {
  _destination = destination;
  _hasPath = true;
  RequestPath();
}

float NavMeshAgent::remainingDistance() const {
  // Outside the crowd there is no path to measure, so a stopped agent reports the straight line.
  if (!_hasPath) return 0;
  return crowd() ? crowd()->RemainingDistance(_slot)
                 : Distance(gameObject().position(), _destination);
}

void NavMeshAgent::SetStopped(bool stopped) {
  // Set first, because Join refuses a stopped agent.
  _stopped = stopped;
  stopped ? Leave() : Join();
}

void NavMeshAgent::OnEnable() { Join(); }

void NavMeshAgent::OnDisable() { Leave(); }

Crowd* NavMeshAgent::crowd() const { return _surface ? _surface->_crowd.get() : nullptr; }

void NavMeshAgent::Join() {
  if (crowd() || _stopped || !isLive()) return;
  // Needs a surface that has been baked. Add may throw, so _surface is set only after it, and a
  // refused agent still counts as outside the crowd.
  _slot = NavMeshSurface::_current->_crowd->Add(*this, gameObject().position());
  _surface = NavMeshSurface::_current;
  gameObject().SetPosition(crowd()->position(_slot));
  if (_hasPath) {
    RequestPath();
  } else {
    _destination = gameObject().position();
  }
}

void NavMeshAgent::Leave() {
  if (crowd()) crowd()->Remove(_slot);
  _surface = nullptr;
  _velocity = {};
}

void NavMeshAgent::RequestPath() {
  if (!crowd() || crowd()->MoveTo(_slot, _destination)) return;
  // With no ground near the destination the request is dropped, and Halt also ends any walk to an
  // earlier one.
  _hasPath = false;
  crowd()->Halt(_slot);
}

void NavMeshAgent::FollowCrowd() {
  // Arrival is settled before the velocity is read, so it is exactly zero in the frame of arrival.
  // A path still being planned is infinitely long and cannot pass for arrival.
  if (_hasPath && remainingDistance() <= config.stoppingDistance) {
    _hasPath = false;
    crowd()->Halt(_slot);
  }
  _velocity = _hasPath ? crowd()->velocity(_slot) : Vec3();

  GameObject& body = gameObject();
  if (const Vec3 position = crowd()->position(_slot); position != body.position()) {
    body.SetPosition(position);
  }
  // The climb is left out, so that the object stays upright on slopes and steps.
  if (const Vec3 heading(_velocity.x, 0, _velocity.z); Length(heading) > kMinTurningSpeed) {
    body.SetRotation(
        TurnTowards(body.rotation(), LookRotation(heading), config.angularSpeed * Time::delta()));
  }
}

}  // namespace clamber
