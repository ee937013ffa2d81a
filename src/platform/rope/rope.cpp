/*
 * Keeps the particle state of one rope and enters it in its world's simulation while it is
 * enabled. The simulation writes the positions once a step; drawing blends the last two sets.
 */
#include "platform/rope/rope.h"

#include "platform/core/time.h"
#include "platform/physics/rigid_body.h"
#include "platform/rope/rope_simulation.h"
#include "platform/rope/rope_world.h"
#include "platform/scene/game_object.h"

namespace clamber {

float Rope::currentLength() const {
  float length = 0;
  for (std::size_t i = 1; i < kParticleCount; ++i) {
    length += Distance(_positions[i - 1], _positions[i]);
  }
  return length;
}

Rope::Points Rope::InterpolatedPoints() const {
  Points points;
  for (std::size_t i = 0; i < kParticleCount; ++i) {
    points[i] = Lerp(_previousPositions[i], _positions[i], Time::stepFraction());
  }
  // The bodies' objects have the last word, so that the drawn rope meets them exactly.
  if (config.start) points.front() = config.start->gameObject().position();
  if (config.end) points.back() = config.end->gameObject().position();
  return points;
}

void Rope::OnEnable() {
  // The world and both bodies must be set by now. The particles start evenly spaced on a straight
  // line, at rest, whatever the rest length.
  for (std::size_t i = 0; i < kParticleCount; ++i) {
    const float along = static_cast<float>(i) / (kParticleCount - 1);
    _positions[i] = Lerp(config.start->position(), config.end->position(), along);
  }
  // Otherwise the first frame would blend from stale positions.
  _previousPositions = _positions;
  _velocities = {};
  world()._simulation->Add(*this);
}

void Rope::OnDisable() {
  // The world may be gone before the rope.
  if (config.world) world()._simulation->Remove(*this);
}

}  // namespace clamber
