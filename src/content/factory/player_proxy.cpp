#include "content/factory/player_proxy.h"

#include "factory/player/player_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace clamber {

meta::PlayerController& AddPlayerProxy(GameObject& proxy) {
  proxy.Add<RigidBody>({.isKinematic = true});
  proxy.Add<SphereCollider>({.radius = 0.45F, .center = {0, 0.8F, 0}, .isTrigger = true});
  return proxy.Add<meta::PlayerController>({.foodPivotPoint = proxy.AddChild("Food pivot")});
}

}  // namespace clamber
