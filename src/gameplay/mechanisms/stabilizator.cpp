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

void Stabilizator::OnStart() { _rigidbody = gameObject().Find<RigidBody>(); }

void Stabilizator::OnStep() {
  if (!_rigidbody) return;
  const AxisAngle back = ToAxisAngle(Inverse(_rigidbody->rotation()));
  if (!IsFinite(back.axis)) return;

  const float shortest = back.degrees > 180 ? back.degrees - 360 : back.degrees;
  const float radians = Clamp(shortest, -kMaxCorrection, kMaxCorrection) * kDegToRad;
  _rigidbody->SetAngularVelocity(Lerp(_rigidbody->angularVelocity(), back.axis * radians * kGain,
                                      Time::step() * config.speed));
}

}  // namespace clamber
