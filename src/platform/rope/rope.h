// An elastic rope between the centres of two rigid bodies: a chain of particles that resists
// stretching and nothing else. Its RopeWorld simulates it.
#pragma once

#include <array>
#include <span>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace clamber {

class RigidBody;
class RopeWorld;

namespace physics {
class RopeSimulation;
}

enum class RopeAttachment {
  Static,   ///< The rope's end follows the body and exerts no force on it.
  Dynamic,  ///< Rope and body pull on each other, unless the body is kinematic.
};

class Rope final : public Component {
 public:
  /// Both ends included.
  static constexpr std::size_t kParticleCount = 8;
  using Points = std::array<Vec3, kParticleCount>;

  struct Config {
    Ref<RopeWorld> world;
    Ref<RigidBody> start;  ///< Always attached dynamically.
    Ref<RigidBody> end;
    float restLength = 1;
    float stiffness = 100;  ///< Newtons per unit that the whole rope is stretched.
    float damping = 1;      ///< Of one segment, in newton seconds per unit.
    float particleMass = 0.05F;
    float particleRadius = 0.1F;
  } config;

  [[nodiscard]] RopeWorld& world() const { return *config.world; }

  /// Not affected by the stretching scale.
  [[nodiscard]] float restLength() const { return config.restLength; }
  /// Along the particles, after the last step.
  [[nodiscard]] float currentLength() const;

  /// A factor on the rest length: below 1 the rope contracts and pulls its ends together.
  [[nodiscard]] float stretchingScale() const { return _stretchingScale; }
  void SetStretchingScale(float scale) { _stretchingScale = scale; }

  [[nodiscard]] RopeAttachment endAttachment() const { return _endAttachment; }
  void SetEndAttachment(RopeAttachment attachment) { _endAttachment = attachment; }

  /// In world space after the last step, from start to end.
  [[nodiscard]] std::span<const Vec3> particles() const { return _positions; }

  /// The particles as they are to be drawn in this frame: between two steps, and ending exactly at
  /// the objects of the two bodies.
  [[nodiscard]] Points InterpolatedPoints() const;

 private:
  friend class physics::RopeSimulation;

  void OnEnable() override;
  void OnDisable() override;

  Points _positions;
  Points _previousPositions;  ///< A step earlier.
  Points _velocities;
  float _stretchingScale = 1;
  RopeAttachment _endAttachment = RopeAttachment::Dynamic;
};

}  // namespace clamber
