#include "content/shop/stage_harness.h"

#include "content/creature/rig.h"
#include "platform/physics/rigid_body.h"
#include "shell/shop/skin_show.h"

namespace clamber {

void StageHarness::OnStep() {
  const Ref<BodyMover> body = config.show->bodyMover();
  if (!body) return;
  const auto& halves = body->config.bodyRBs;
  const Vec3 spot = gameObject().position();
  const float x = (halves[0]->position().x + halves[1]->position().x) / 2;

  for (const int index : {BodyMover::kHead, BodyMover::kRear}) {
    RigidBody& half = *halves[index];
    const float above = index == BodyMover::kHead ? CreatureRig::kBodyLength : 0;
    const Vec3 upright{x, spot.y + config.rearHeight + above, spot.z};
    half.AddForce((upright - half.position()) * config.stiffness +
                      kRight * (spot.x - x) * config.centering -
                      kUp * half.velocity().y * config.damping,
                  ForceMode::Acceleration);
  }

  // The limbs alternate right and left. One that is stepping or planted takes no notice.
  float side = 1;
  for (const Ref<BallMover>& limb : body->balls()) {
    const float spread = limb->type() == BallType::Hand ? config.handSpread : config.footSpread;
    RigidBody& ball = *limb->config.rigidbody;
    const float offset = x + side * spread - ball.position().x;
    ball.AddForce(kRight * (offset * config.limbStiffness - ball.velocity().x * config.damping),
                  ForceMode::Acceleration);
    side = -side;
  }
}

}  // namespace clamber
