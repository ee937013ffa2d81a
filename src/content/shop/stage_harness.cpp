#include "content/shop/stage_harness.h"

#include <cmath>

#include "content/creature/rig.h"
#include "platform/core/time.h"
#include "platform/physics/rigid_body.h"
#include "shell/shop/skin_show.h"

namespace clamber {
namespace {

// The pose, from the floor under the creature. Limbs are those of its right side.
constexpr Vec3 kRearPlace{0, 1.3F, 0};
constexpr Vec3 kHandPlace{1.25F, 1.9F, 0};
constexpr Vec3 kFootPlace{0.55F, 0.3F, 0};

constexpr float kWaveHeight = 0.45F;
constexpr float kWaveSpeed = 3.2F;  // Radians a second.

constexpr float kStiffness = 220;  // Per second squared, like the next.
constexpr float kCentering = 14;
constexpr float kDamping = 12;  // Per second.

void Pull(RigidBody& part, Vec3 place) {
  part.AddForce((place - part.position()) * kStiffness - part.velocity() * kDamping,
                ForceMode::Acceleration);
}

}  // namespace

void StageHarness::OnStep() {
  const Ref<BodyMover> body = config.show->bodyMover();
  if (!body) return;
  Vec3 base = gameObject().position();
  base.x = body->GetMeanPosition(false).x;
  HoldBody(*body, base);
  HoldLimbs(*body, base);
  // A hand that has found no hold for a while would snatch at the air in front of the face.
  body->lastHandMoveTime = Time::now();
}

void StageHarness::HoldBody(const BodyMover& body, Vec3 base) const {
  const Vec3 rear = Lerp(base, gameObject().position(), kCentering / kStiffness) + kRearPlace;
  Pull(*body.config.bodyRBs[BodyMover::kRear], rear);
  Pull(*body.config.bodyRBs[BodyMover::kHead], rear + kUp * CreatureRig::kBodyLength);
}

// The limbs alternate right and left. One that is stepping or planted takes no notice.
void StageHarness::HoldLimbs(const BodyMover& body, Vec3 base) {
  const Vec3 wave = kUp * kWaveHeight * static_cast<float>(std::sin(Time::now() * kWaveSpeed));
  float side = 1;
  for (const Ref<BallMover>& limb : body.balls()) {
    const Vec3 place = limb->type() == BallType::Hand ? kHandPlace + wave * side : kFootPlace;
    Pull(*limb->config.rigidbody, base + place * Vec3(side, 1, 1));
    side = -side;
  }
}

}  // namespace clamber
