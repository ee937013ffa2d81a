#include "factory/player/tray_hand.h"

#include "common/player_data.h"
#include "factory/player/player_controller.h"
#include "gameplay/character/body_mover.h"
#include "platform/physics/rigid_body.h"

namespace clamber::meta {

void TrayHand::OnStep() {
  if (config.player->takenFoodCount() == 0) return;
  const BodyMover& body = *PlayerData::playerMover;
  const RigidBody& head = *body.config.bodyRBs[BodyMover::kHead];
  RigidBody& hand = *body.balls().front()->config.rigidbody;
  const Vec3 gap = head.position() + config.offset - hand.position();
  hand.SetVelocity(head.velocity() + gap * config.stiffness);
}

}  // namespace clamber::meta
