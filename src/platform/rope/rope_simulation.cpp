/*
 * Moves all ropes of a world together, in small substeps within each physics step. BeforeContacts
 * gathers particles from the ropes and their bodies, lets them fall, pulls stretched segments
 * together, keeps them out of obstacles, and hands velocities back to the bodies. The bodies then
 * move, and AfterMotion puts the ropes' ends where they really went. Particles and chains are
 * built anew each step; what lasts between steps is in the ropes and bodies.
 */
#include "platform/rope/rope_simulation.h"

#include <algorithm>
#include <limits>

#include "platform/core/run.h"
#include "platform/physics/internal/body.h"
#include "platform/rope/rope_world.h"

namespace clamber::physics {
namespace {

constexpr int kSubsteps = 10;
constexpr float kAirDrag = 2;        // The share of a particle's velocity lost per second.
constexpr float kObstacleReach = 1;  // Farther than a particle travels in a step.
constexpr std::size_t kSegmentCount = Rope::kParticleCount - 1;
constexpr std::size_t kExpectedObstacles = 32;

bool HasBothEnds(const Rope& rope) { return rope.config.start && rope.config.end; }

}  // namespace

void RopeSimulation::BeforeContacts(float seconds) {
  _particles.clear();
  _chains.clear();
  for (Rope* rope : _ropes) {
    if (HasBothEnds(*rope)) AddChain(*rope);
  }
  // FindObstacles needs at least one particle to start from.
  if (_chains.empty()) return;
  FindObstacles();

  const Vec3 gravity = _world.gameObject().rotation() * _world.gravity();
  const float substep = seconds / kSubsteps;
  for (int i = 0; i < kSubsteps; ++i) {
    Advance(gravity, substep);
    // One pass over the segments is enough for a substep, because the next follows so soon.
    // Settling comes last, so that a pull cannot leave a particle inside an obstacle.
    for (const Chain& chain : _chains) Tighten(chain, substep);
    for (Particle& particle : _particles) Settle(particle, substep);
  }
  HandBack(seconds);
}

void RopeSimulation::AfterMotion() {
  for (const Chain& chain : _chains) {
    Rope& rope = *chain.rope;
    // Contacts may have changed the velocities that HandBack gave, so the ends are read from the
    // bodies and not from the particles.
    rope._positions.front() = rope.config.start->body().pose().position;
    rope._positions.back() = rope.config.end->body().pose().position;
  }
}

void RopeSimulation::AddChain(Rope& rope) {
  const Rope::Config& config = rope.config;
  // Segments in a row share the stretch, so each has to be 7 times as stiff as the rope: a
  // stiffness of 100 gives each one 700, a compliance of about 0.0014.
  Chain chain{.rope = &rope,
              .segmentLength = config.restLength * rope.stretchingScale() / kSegmentCount,
              .compliance = 1 / (config.stiffness * kSegmentCount)};
  chain.particles.front() = ParticleFor(config.start->body(), true);
  _particles[chain.particles.front()].isStart = true;
  chain.particles.back() =
      ParticleFor(config.end->body(), rope.endAttachment() == RopeAttachment::Dynamic);
  // A free end keeps out of obstacles like the rest of the rope, even if its body has no collider.
  Particle& end = _particles[chain.particles.back()];
  if (end.inverseMass != Vec3()) end.radius = config.particleRadius;

  // Adding particles may move the vector's storage. That is why chains hold indices, and why `end`
  // must not be used from here on.
  for (std::size_t i = 1; i < kSegmentCount; ++i) {
    chain.particles[i] = _particles.size();
    _particles.push_back({.position = rope._positions[i],
                          .velocity = rope._velocities[i],
                          .inverseMass = Vec3(1 / config.particleMass),
                          .radius = config.particleRadius});
  }
  _chains.push_back(chain);
}

// Ropes that meet at a body share its particle and so feel each other's pull within a substep. A
// body that one rope may pull and another may not gets two particles, unless its inverse mass is
// zero anyway.
std::size_t RopeSimulation::ParticleFor(Body& body, bool pulled) {
  const Vec3 inverseMass = pulled ? body.inverseMass() : Vec3();
  for (std::size_t i = 0; i < _particles.size(); ++i) {
    if (_particles[i].body == &body && _particles[i].inverseMass == inverseMass) return i;
  }
  _particles.push_back({.position = body.pose().position,
                        .velocity = body.velocity(),
                        .inverseMass = inverseMass,
                        .body = &body});
  return _particles.size() - 1;
}

void RopeSimulation::FindObstacles() {
  Vec3 low = _particles.front().position;
  Vec3 high = low;
  for (const Particle& particle : _particles) {
    low = glm::min(low, particle.position);
    high = glm::max(high, particle.position);
  }
  _obstacles.clear();
  _obstacles.reserve(kExpectedObstacles);
  // One box round all ropes, searched once a step: particles between (0, 0, 0) and (4, 2, 0)
  // search from (-1, -1, -1) to (5, 3, 1).
  const auto region =
      btDbvtVolume::FromMM(ToBullet(low - kObstacleReach), ToBullet(high + kObstacleReach));
  PerRun<Simulation>().broadPhase().ForEachIn(region, [this](const Fixture& fixture) {
    if (!fixture.isTrigger() && _world.config.obstacles.Contains(fixture.layer())) {
      _obstacles.push_back(&fixture);
    }
  });
}

// The bodies have had their gravity and drag for the whole step already.
void RopeSimulation::Advance(Vec3 gravity, float substep) {
  for (Particle& particle : _particles) {
    if (particle.body == nullptr) {
      // For a step of 0.02 seconds the drag keeps 0.996 of the velocity in each substep, about
      // 0.96 over the whole step.
      particle.velocity = (particle.velocity + gravity * substep) * (1 - kAirDrag * substep);
    }
    particle.previous = particle.position;
    particle.position += particle.velocity * substep;
  }
}

// An extended position-based constraint: it moves the two ends of a segment directly, by an amount
// softened by the compliance, and leaves it to Settle to turn that into velocity. Segments are
// handled from start to end, each one seeing what the one before it has moved.
void RopeSimulation::Tighten(const Chain& chain, float substep) {
  const float softness = chain.compliance / (substep * substep);
  const float damping = chain.compliance * chain.rope->config.damping / substep;
  for (std::size_t i = 0; i < kSegmentCount; ++i) {
    Particle& a = _particles[chain.particles[i]];
    Particle& b = _particles[chain.particles[i + 1]];
    const float length = Distance(a.position, b.position);
    // A slack segment does nothing, as a rope cannot push.
    if (length <= chain.segmentLength) continue;

    const Vec3 along = (b.position - a.position) / length;
    // How much the segment has lengthened in this substep, which is what damping resists.
    const float growth = Dot(along, (b.position - b.previous) - (a.position - a.previous));
    // Inverse mass is kept for each axis, so a body that is locked along one counts as immovable
    // in that direction.
    const float inverseMass = Dot(along * along, a.inverseMass + b.inverseMass);
    // With the default settings, a substep of 0.002 seconds and two free particles, a stretch of
    // 0.01 that is not growing gives 0.01 / (1.71 * 40 + 357), about 0.0000235. Each particle then
    // moves 20 times that, 0.00047. The limit at 0 keeps damping from pushing the ends apart.
    const float pull = std::max(length - chain.segmentLength + damping * growth, 0.0F) /
                       ((1 + damping) * inverseMass + softness);
    a.position += along * a.inverseMass * pull;
    b.position -= along * b.inverseMass * pull;
  }
}

void RopeSimulation::Settle(Particle& particle, float substep) const {
  const Vec3 travel = particle.position - particle.previous;
  // Taken from the distance covered, so the pulls of this substep count as speed.
  particle.velocity = travel / substep;
  if (particle.radius == 0) return;
  // Clearance is how far the particle can go before it could touch anything. With 0.12 left and
  // 0.05 travelled each substep, the obstacles are measured again only at the third.
  particle.clearance -= Length(travel);
  if (particle.clearance > 0) return;

  particle.clearance = std::numeric_limits<float>::max();
  for (const Fixture* obstacle : _obstacles) {
    // Its box is never farther than the shape: beyond the box, that distance will do.
    const btDbvtVolume& box = obstacle->volume();
    const Vec3 outside = glm::max(glm::max(FromBullet(box.Mins()) - particle.position,
                                           particle.position - FromBullet(box.Maxs())),
                                  Vec3());
    if (SqrLength(outside) > particle.radius * particle.radius) {
      particle.clearance = std::min(particle.clearance, Length(outside) - particle.radius);
      continue;
    }
    const auto [distance, normal] = obstacle->SeparationOf(particle.position);
    const float gap = distance - particle.radius;
    particle.clearance = std::min(particle.clearance, gap);
    // A particle that touches has no clearance left, and so is measured again in the next substep.
    if (gap >= 0) continue;
    // The push gives no speed, or a door closing on a rope would fire it off.
    particle.position -= normal * gap;
    // Takes away only the speed into the obstacle; sliding along it or moving off stays as it was.
    particle.velocity -= normal * std::min(Dot(particle.velocity, normal), 0.0F);
  }
}

void RopeSimulation::HandBack(float seconds) {
  for (const Particle& particle : _particles) {
    // An end that is attached statically, or cannot move, leaves its body alone.
    if (particle.body == nullptr || particle.inverseMass == Vec3()) continue;
    // A light end may swing to and fro within a step, so what counts for it is where it got to.
    const Vec3 mean = (particle.position - particle.body->pose().position) / seconds;
    particle.body->SetVelocity(particle.isStart ? particle.velocity : mean);
  }
  for (const Chain& chain : _chains) {
    Rope& rope = *chain.rope;
    // Copied before the new positions are written, for drawing to blend from. The loop leaves out
    // both ends, which AfterMotion fills in.
    rope._previousPositions = rope._positions;
    for (std::size_t i = 1; i < kSegmentCount; ++i) {
      rope._positions[i] = _particles[chain.particles[i]].position;
      rope._velocities[i] = _particles[chain.particles[i]].velocity;
    }
  }
}

}  // namespace clamber::physics
