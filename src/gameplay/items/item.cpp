/*
 * Turns a limb's touch into the effect of the item's type: collectable ones are parented to the
 * hand, while locks, switches and boxes act on the spot. Carried items that are deliverable go on
 * to a second stage, where contact with the body counts them. `_collected` closes the first stage
 * and `_counted` the second, so each happens once. Timed effects run as routines beside this flow.
 */
#include "gameplay/items/item.h"

#include "apps/vibration/vibration_provider.h"
#include "common/player_data.h"
#include "engine/coins/coins.h"
#include "gameplay/breakables/destruction.h"
#include "gameplay/camera/camera_move.h"
#include "gameplay/character/body_mover.h"
#include "gameplay/core/game_core.h"
#include "gameplay/flow/game_manager.h"
#include "gameplay/hazards/moving_obstacle.h"
#include "gameplay/levels/levels_manager.h"
#include "gameplay/mechanisms/button_trigger.h"
#include "gameplay/mechanisms/transform_mover.h"
#include "gameplay/tags.h"
#include "platform/animation/animator.h"
#include "platform/physics/contact.h"
#include "platform/render/material.h"

namespace clamber {
namespace {

constexpr float kReachPause = 0.5F;
constexpr float kUnlockSeconds = 1;

constexpr Vec3 kLeverTurn{-90, 0, 0};
constexpr float kLeverSeconds = 0.5F;
constexpr Color kSwitchedColor{0, 1, 0, 1};
constexpr float kSwitchShotSeconds = 1;  // Each of: flying there, staying, flying back.

}  // namespace

bool Item::isDeliverable() const {
  return type() == ItemType::Coin || type() == ItemType::Finish || type() == ItemType::MetaCoin;
}

void Item::OnCreate() {
  // The animator stays off until `Unlock` turns it on.
  if (config.lockAnimator) config.lockAnimator->SetEnabled(false);
}

void Item::DisableTrigger() { StartRoutine(DisableTriggerRoutine()); }

Routine Item::DisableTriggerRoutine() {
  config.trigger->SetEnabled(false);
  _ready = false;
  co_await Seconds(kReachPause);
  // An item picked up during the pause keeps its trigger off.
  if (_collected) co_return;
  config.trigger->SetEnabled(true);
  _ready = true;
}

void Item::OnTriggerEnter(const Contact& contact) {
  GameObject& other = contact.other.gameObject();
  // Contacts of `config.trigger` itself are passed over here; only the item's other colliders
  // count as a touch.
  if (!_collected && &contact.self != config.trigger.get() && other.HasTag(Tags::kBall)) {
    OnTouch(other.Get<BallMover>());
  }
}

// On stay rather than on enter: the item may already touch the body when it is picked up.
void Item::OnTriggerStay(const Contact& contact) {
  if (_collected && !_counted && isDeliverable() && &contact.self != config.trigger.get() &&
      contact.other.gameObject().HasTag(Tags::kPlayer)) {
    Deliver();
  }
}

void Item::OnTouch(BallMover& limb) {
  switch (type()) {
    case ItemType::Coin:
    case ItemType::Key:
    case ItemType::Finish:
    case ItemType::MetaCoin:
      // A hand that already carries something leaves the item where it is, free for a later touch.
      if (limb.type() == BallType::Hand && limb.alive && !limb.haveItem) PickUp(limb);
      break;
    case ItemType::Lock:
      // Both type and id must match: a key with id 2 does nothing to a lock with id 3.
      if (const Ref<Item> key = limb.currentItem;
          key && key->type() == ItemType::Key && key->id() == id()) {
        StartRoutine(Unlock());
        // The hand lets go before its key is destroyed, so that it is not left carrying an object
        // that is going away.
        limb.Release();
        Destroy(key->gameObject());
        Use();
      }
      break;
    case ItemType::Switch:
      StartRoutine(SwitchRoutine());
      limb.LetGo();
      Use();
      break;
    case ItemType::Box:
      limb.LetGo();
      Use();
      gameObject().Get<Destruction>().StartDestruct(limb.gameObject().position());
      break;
  }
}

void Item::Use() {
  _collected = true;
  PlayerData::vibrationProvider->Vibrate(VibrationPattern::Pop);
}

void Item::PickUp(BallMover& hand) {
  // Stopped before the item is parented to the hand, or its own movement would go on working
  // against being carried.
  if (config.movement) config.movement->StopMoving();
  gameObject().SetParent(&hand.gameObject());
  gameObject().SetLocalPosition({});
  _connectedBall = hand;
  hand.Carry(this);
  Use();
}

void Item::Deliver() {
  // Stay contacts repeat for as long as the two touch, so without this flag one coin would be
  // counted again and again.
  _counted = true;
  if (_connectedBall) _connectedBall->Release();
  _connectedBall = nullptr;

  if (type() == ItemType::Coin) {
    CountCoin();
  } else if (type() == ItemType::Finish) {
    if (!GameManager::isFinished()) PlayerData::gameCore->FinishSelebrate(gameObject().position());
  } else if (auto* money = gameObject().Find<IPickUp>()) {
    money->PickUp();
  }
}

void Item::CountCoin() {
  PlayerData::playerMover->animator().SetTrigger(Tags::kBiteParam);
  Coins().AddCoins(1);
  // Needs the item itself, so it comes before the `Destroy` below.
  DIContainer::GetAsSingle<ILevelsManager>()->level()->RememberCollected(*this);
  Instantiate(config.collectFX, gameObject().position() + config.center);
  Destroy(gameObject());
}

// The lock's object is replaced by the effect after `kUnlockSeconds`, and only then does the
// action run.
Routine Item::Unlock() {
  config.lockAnimator->SetEnabled(true);
  config.lockAnimator->Play("lock");
  co_await Seconds(kUnlockSeconds);
  Instantiate(config.poofFX, config.lockGO->position());
  Destroy(*config.lockGO);
  gameObject().Get<ButtonTrigger>().DoAction();
}

// The lever turns until 0.5 s, when the colour changes and the camera sets off. The action runs at
// 1.5 s, as the camera's flight there ends, so it happens in view; the camera stays until 2.5 s
// and is back at 3.5 s.
Routine Item::SwitchRoutine() {
  config.switcherMover->RotateObject(kLeverTurn, kLeverSeconds, false);
  co_await Seconds(kLeverSeconds);
  config.switcherMaterial->color = kSwitchedColor;
  PlayerData::cameraMove->ShowTarget(config.switcherTarget->position(), kSwitchShotSeconds,
                                     kSwitchShotSeconds, kSwitchShotSeconds);
  co_await Seconds(kSwitchShotSeconds);
  gameObject().Get<ButtonTrigger>().DoAction();
}

}  // namespace clamber
