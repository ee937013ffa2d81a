/*
 * Turns a bare object into the factory's player: a kinematic trigger body, the controller, and a
 * tray hand that takes the controller and so comes last.
 */
#include "content/factory/player_proxy.h"

#include "factory/player/player_controller.h"
#include "factory/player/tray_hand.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace clamber {

meta::PlayerController& AddPlayerProxy(GameObject& proxy) {
  proxy.Add<RigidBody>({.isKinematic = true});
  // Spans 0.35 to 1.25 above the floor.
  proxy.Add<SphereCollider>({.radius = 0.45F, .center = {0, 0.8F, 0}, .isTrigger = true});
  auto& player =
      proxy.Add<meta::PlayerController>({.foodPivotPoint = proxy.AddChild("Food pivot")});
  proxy.Add<meta::TrayHand>({.player = player});
  return player;
}

}  // namespace clamber
