/*
 * Turns the rope's length into a stretch ratio in each physics step and times how long that stays
 * above the limit for the limb's type. A tear-off is only requested, through needState; the rope's
 * attachment follows the state the limb is in by then.
 */
#include "gameplay/character/rope_solver.h"

#include <algorithm>

#include "gameplay/character/ball_mover.h"
#include "platform/core/time.h"
#include "platform/rope/rope.h"

namespace clamber {
namespace {

// The stretch beyond which a limb tears off. Hands hold on for longer.
constexpr float kHandMaxTension = 1.1F;
constexpr float kFootMaxTension = 0.9F;

constexpr float kParticleSearchSqrDistance = 10000;

}  // namespace

void RopeSolver::OnStart() {
  _minRopeLength = rope().restLength();
  _endBall = config.endTarget->Get<BallMover>();
  _maxTension = ball().type() == BallType::Hand ? kHandMaxTension : kFootMaxTension;
}

void RopeSolver::OnStep() {
  // maxRopeLength has to exceed the rest length, or the division breaks down. With 6 and 1, a foot
  // passes its limit beyond length 5.5 and a hand beyond 6.5.
  _ropeStretch = std::max(rope().currentLength() - _minRopeLength, 0.0F) /
                 (config.maxRopeLength - _minRopeLength);
  // One step back within the limit restarts the count.
  _breakTime = _ropeStretch > _maxTension ? _breakTime + Time::step() : 0;

  BallMover& limb = ball();
  if (_breakTime > config.breakPeriod && limb.currentState() == BallState::Sticked &&
      limb.canMove()) {
    limb.needState = BallState::MidAir;
  }
  rope().SetEndAttachment(limb.currentState() == BallState::MidAir ? RopeAttachment::Dynamic
                                                                   : RopeAttachment::Static);
}

Vec3 RopeSolver::GetRopeDirection() const {
  return Normalized(config.endTarget->position() - config.startTarget->position());
}

float RopeSolver::GetRopeTension() const {
  return ball().currentState() != BallState::MidAir ? _ropeStretch : 1;
}

int RopeSolver::FindClosestRopeParticle(Vec3 position) const {
  const std::span<const Vec3> particles = rope().particles();
  // Stays 0 when no particle is nearer than 100 units.
  int closest = 0;
  float closestSqrDistance = kParticleSearchSqrDistance;
  for (int i = 0; i < std::ssize(particles); ++i) {
    const float sqrDistance = SqrLength(particles[i] - position);
    if (sqrDistance < closestSqrDistance) {
      closest = i;
      closestSqrDistance = sqrDistance;
    }
  }
  return closest;
}

}  // namespace clamber
