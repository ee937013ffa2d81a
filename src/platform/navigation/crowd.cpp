/*
 * Puts agents on a baked navigation mesh and has DetourCrowd plan their paths and steer them, one
 * slot to an agent. Positions from outside go through NearestGround first, since Detour wants a
 * polygon and a point on it. Update moves the taken slots on, and position, velocity and
 * RemainingDistance read what that step left. A slot number holds from Add to Remove, after which
 * Add may hand it out again.
 */
#include "platform/navigation/crowd.h"

#include <algorithm>
#include <limits>

#include <DetourCrowd.h>

namespace clamber {
namespace {

constexpr float kMaxAgentRadius = 1;
constexpr float kAgentHeight = 2;
// Reach to either side of the point: 5 across, 3 up or down. A point 4 above the floor finds no
// ground.
constexpr Vec3 kGroundSearchExtents{5, 3, 5};
constexpr float kNeighbourRangeInRadii = 6;
constexpr float kShortcutRangeInRadii = 30;
/// Avoidance samples speeds too coarsely to come to rest on a spot, so it ends this far before it.
constexpr float kFinalApproach = 1;

Vec3 ToVec3(const float* values) { return {values[0], values[1], values[2]}; }

}  // namespace

// Detour keeps a bare pointer to the mesh, so _mesh is declared before _detour and outlives it.
Crowd::Crowd(NavMeshPointer mesh, int maxAgents)
    : _mesh(std::move(mesh)), _detour(dtAllocCrowd(), &dtFreeCrowd), _agents(maxAgents) {
  if (!_detour->init(maxAgents, kMaxAgentRadius, _mesh.get())) {
    throw InvalidOperationError("The crowd could not be set up");
  }
  // A copy of Detour's defaults, so the weights not named here keep their values. An agent weighs
  // 5 x 2 velocities and one at the centre in each of 2 passes, about 22 in all.
  dtObstacleAvoidanceParams avoidance = *_detour->getObstacleAvoidanceParams(0);
  avoidance.velBias = 0.5F;
  avoidance.horizTime = 1.2F;
  avoidance.adaptiveDivs = 5;
  avoidance.adaptiveRings = 2;
  avoidance.adaptiveDepth = 2;
  _detour->setObstacleAvoidanceParams(0, &avoidance);
}

int Crowd::Add(NavMeshAgent& agent, Vec3 position) {
  const auto ground = NearestGround(position);
  if (!ground) throw InvalidOperationError("The agent is too far from the navigation mesh");

  // Zeroed, so the agent uses avoidance set 0 and filter 0, as set up and searched with here. A
  // radius of 0.35 gives a neighbour range of 2.1 and a shortcut range of 10.5.
  dtCrowdAgentParams params{};
  params.radius = agent.config.radius;
  params.height = kAgentHeight;
  params.maxSpeed = agent.config.speed;
  params.maxAcceleration = agent.config.acceleration;
  params.collisionQueryRange = agent.config.radius * kNeighbourRangeInRadii;
  params.pathOptimizationRange = agent.config.radius * kShortcutRangeInRadii;
  const int slot = _detour->addAgent(&ground->point.x, &params);
  if (slot < 0) throw InvalidOperationError("The navigation mesh has no room for another agent");
  _agents[slot] = agent;
  return slot;
}

void Crowd::Remove(int slot) {
  _detour->removeAgent(slot);
  _agents[slot] = nullptr;
}

bool Crowd::MoveTo(int slot, Vec3 destination) {
  const auto ground = NearestGround(destination);
  // This only files the request. The path is planned in later updates, and RemainingDistance is
  // infinite until then.
  return ground && _detour->requestMoveTarget(slot, ground->polygon, &ground->point.x);
}

void Crowd::Halt(int slot) {
  _detour->resetMoveTarget(slot);
  // Dropping the target alone would let it coast: from 3.5 at an acceleration of 16, about 0.38
  // units.
  std::fill_n(_detour->getEditableAgent(slot)->vel, 3, 0.0F);
}

void Crowd::Update(float seconds) {
  for (int slot = 0; slot < slotCount(); ++slot) {
    if (!_agents[slot]) continue;
    dtCrowdAgent& walker = *_detour->getEditableAgent(slot);
    // Set afresh before Detour's step, so the neighbours, target state and corners consulted here
    // are those of the step before.
    walker.params.updateFlags = DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    // Avoidance is most of the cost, so only those who need it get it.
    if (walker.targetState == DT_CROWDAGENT_TARGET_VALID && walker.nneis > 0 &&
        RemainingDistance(slot) > kFinalApproach) {
      walker.params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
    }
  }
  _detour->update(seconds, nullptr);
}

Vec3 Crowd::position(int slot) const { return ToVec3(_detour->getAgent(slot)->npos); }

Vec3 Crowd::velocity(int slot) const { return ToVec3(_detour->getAgent(slot)->vel); }

float Crowd::RemainingDistance(int slot) const {
  const dtCrowdAgent& walker = *_detour->getAgent(slot);
  if (walker.targetState != DT_CROWDAGENT_TARGET_VALID) {
    return std::numeric_limits<float>::infinity();
  }
  // Detour looks only a few corners ahead; the rest is taken as straight.
  float distance = 0;
  // With corners 3 and then 4 further on, and the target on the last corner, this gives 3 + 4 + 0
  // = 7. With no corners it is the straight line to the target.
  Vec3 from = ToVec3(walker.npos);
  for (std::ptrdiff_t i = 0; i < walker.ncorners; ++i) {
    const Vec3 corner = ToVec3(&walker.cornerVerts[3 * i]);
    distance += Distance(from, corner);
    from = corner;
  }
  return distance + Distance(from, ToVec3(walker.corridor.getTarget()));
}

std::optional<Crowd::Ground> Crowd::NearestGround(Vec3 position) const {
  Ground ground{};
  _detour->getNavMeshQuery()->findNearestPoly(&position.x, &kGroundSearchExtents.x,
                                              _detour->getFilter(0), &ground.polygon,
                                              &ground.point.x);
  // Polygon 0 is Detour's word for none. Ground starts zeroed, so a failed search reads the same
  // way.
  return ground.polygon != 0 ? std::optional(ground) : std::nullopt;
}

}  // namespace clamber
