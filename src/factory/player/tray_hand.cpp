#include "factory/player/tray_hand.h"

#include "common/player_data.h"
#include "factory/player/body_mover_meta.h"
#include "factory/player/player_controller.h"
#include "gameplay/character/body_mover.h"
#include "platform/physics/rigid_body.h"

namespace clamber::meta {

void TrayHand::OnStep() {
  if (config.player->takenFoodCount() == 0) return;
  const BodyMover& body = *PlayerData::playerMover;
  const RigidBody& head = *body.config.bodyRBs[BodyMover::kHead];
  RigidBody& hand = *body.balls().front()->config.rigidbody;
  const Vec3 place = head.position() + config.offset;
  Vec3 velocity = head.velocity() + (place - hand.position()) * config.stiffness;
  // Walking along a machine puts the place beside the head inside it. Driven into the face, the
  // hand would cling to it and hold the body back by its rope: it slides along the face instead,
  // round the corner and up to the head.
  if (const auto face = BodyMoverMeta::CastForSolid(hand.position(), place)) {
    const float into = Dot(velocity, face->normal);
    if (into < 0) velocity -= face->normal * into;
  }
  hand.SetVelocity(velocity);
}

}  // namespace clamber::meta
