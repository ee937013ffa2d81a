/*
 * Each physics step blends the body's spin towards one that would undo its whole rotation, turns
 * about the vertical included.
 */
#include "gameplay/mechanisms/stabilizator.h"

#include "platform/core/time.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/game_object.h"

namespace clamber {
namespace {

constexpr float kMaxCorrection = 45;
/// The spin asked for, in radians a second for each radian of tilt.
constexpr float kGain = 50;

}  // namespace

std::optional<Vec3> Stabilizator::RightingSpin(Quat rotation) {
  const AxisAngle back = ToAxisAngle(Inverse(rotation));
  if (!IsFinite(back.axis)) return std::nullopt;

  // Takes the short way round: 350 degrees becomes -10, which asks for about 8.7 radians a second
  // against the axis.
  const float shortest = back.degrees > 180 ? back.degrees - 360 : back.degrees;
  const float radians = Clamp(shortest, -kMaxCorrection, kMaxCorrection) * kDegToRad;
  return back.axis * radians * kGain;
}

void Stabilizator::OnStart() { _rigidbody = gameObject().Find<RigidBody>(); }

void Stabilizator::OnStep() {
  if (!_rigidbody) return;
  if (const std::optional<Vec3> spin = RightingSpin(_rigidbody->rotation())) {
    // At speed 1 and a step of 0.02, this closes 2% of the gap to the wanted spin.
    _rigidbody->SetAngularVelocity(
        Lerp(_rigidbody->angularVelocity(), *spin, Time::step() * config.speed));
  }
}

}  // namespace clamber
