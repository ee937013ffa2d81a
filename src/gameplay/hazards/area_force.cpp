/*
 * Applies its force anew at each trigger callback, for as long as the body stays inside.
 */
#include "gameplay/hazards/area_force.h"

#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"

namespace clamber {

void AreaForce::OnTriggerStay(const Contact& contact) {
  RigidBody* body = contact.other.attachedBody();
  if (body == nullptr || body->isKinematic()) return;

  const Vec3 away = contact.other.gameObject().position() - gameObject().position();
  // With a maxDistance of 4, a body 2 away gets 4 / 16 = 0.25, a quarter of the way from maxForce
  // to minForce.
  const float falloff =
      config.varForce ? SqrLength(away) / (config.maxDistance * config.maxDistance) : 0;
  body->AddForce(Lerp(config.maxForce, config.minForce, falloff));
}

}  // namespace clamber
