/*
 * The first limb to touch the coin becomes its parent and is kept busy until the body touches the
 * coin; `_collected` stops a second limb from taking it over.
 */
#include "gameplay/items/coin.h"

#include "gameplay/character/ball_mover.h"
#include "gameplay/tags.h"
#include "platform/physics/contact.h"

namespace clamber {

void Coin::OnTriggerEnter(const Contact& contact) {
  GameObject& other = contact.other.gameObject();
  if (!_collected && other.HasTag(Tags::kBall)) {
    _collected = true;
    gameObject().SetParent(&other);
    gameObject().SetPose(other.pose());
    _connectedBall = other.Get<BallMover>();
    _connectedBall->Carry(nullptr);
    _connectedBall->isMoving = true;  // Keeps it from reaching for anything else.
  } else if (other.HasTag(Tags::kPlayer)) {
    Instantiate(config.collectFX, gameObject().position() + config.center);
    Destroy(gameObject());
    // The body can also touch a coin that no limb carries, and then there is nothing to release.
    if (_connectedBall) _connectedBall->Release();
    _connectedBall = nullptr;
  }
}

}  // namespace clamber
