/*
 * Adds up how far each load lies to the side of the platform and turns the sum into spin, so loads
 * at 1 and -1 cancel out.
 */
#include "gameplay/mechanisms/see_saw.h"

#include "platform/core/time.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/game_object.h"

namespace clamber {

void SeeSaw::OnStep() {
  auto& platform = gameObject().Get<RigidBody>();
  float lever = 0;
  gameObject().ForEachInChildren<RigidBody>(
      [&](const RigidBody& load) { lever += load.position().x - platform.position().x; });
  // A lever of 1.5 with tipping 2 and a step of 0.02 changes the spin by 0.06.
  platform.SetAngularVelocity(platform.angularVelocity() -
                              kForward * (lever * config.tipping * Time::step()));
}

}  // namespace clamber
