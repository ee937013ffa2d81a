/*
 * Creates its solver with the component but registers it with the run's physics simulation only
 * while the component is live.
 */
#include "platform/rope/rope_world.h"

#include "platform/core/run.h"
#include "platform/rope/rope_simulation.h"

namespace clamber {

RopeWorld::RopeWorld() : _simulation(std::make_unique<physics::RopeSimulation>(*this)) {}
RopeWorld::~RopeWorld() = default;

void RopeWorld::OnEnable() { PerRun<physics::Simulation>().Add(*_simulation); }
void RopeWorld::OnDisable() { PerRun<physics::Simulation>().Remove(*_simulation); }

}  // namespace clamber
