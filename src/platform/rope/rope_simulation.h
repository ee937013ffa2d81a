// The rope solver, for the platform only: extended position-based dynamics (XPBD), in many small
// substeps of one iteration. The bodies at the ends take part as particles of their real mass,
// which is how a light rope can carry a heavy body without oscillating. What the substeps did to
// them is handed back as velocities, so that contacts and joints still have the last word.
#pragma once

#include <array>
#include <vector>

#include "platform/physics/internal/simulation.h"
#include "platform/rope/rope.h"

namespace clamber::physics {

class RopeSimulation final : public StepPartner {
 public:
  explicit RopeSimulation(const RopeWorld& world) : _world(world) {}

  void Add(Rope& rope) { _ropes.push_back(&rope); }
  void Remove(Rope& rope) { std::erase(_ropes, &rope); }

  void BeforeContacts(float seconds) override;
  void AfterMotion() override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 previous;  ///< A substep earlier.
    Vec3 velocity;
    Vec3 inverseMass;      ///< Per axis.
    Body* body = nullptr;  ///< What it stands in for; null for a particle of a rope.
    bool isStart = false;  ///< The body is at the start of a rope.
    float radius = 0;      ///< Zero if obstacles do not stop it.
    float clearance = 0;   ///< How far it can still move before it may touch an obstacle.
  };

  /// A rope during one step.
  struct Chain {
    Rope* rope;
    std::array<std::size_t, Rope::kParticleCount> particles;
    float segmentLength;
    float compliance;  ///< Of a segment.
  };

  void AddChain(Rope& rope);
  std::size_t ParticleFor(Body& body, bool pulled);
  void FindObstacles();

  void Advance(Vec3 gravity, float substep);
  void Tighten(const Chain& chain, float substep);
  void Settle(Particle& particle, float substep) const;
  void HandBack(float seconds);

  const RopeWorld& _world;
  std::vector<Rope*> _ropes;

  // Filled anew in every step.
  std::vector<Particle> _particles;
  std::vector<Chain> _chains;
  std::vector<const Fixture*> _obstacles;
};

}  // namespace clamber::physics
