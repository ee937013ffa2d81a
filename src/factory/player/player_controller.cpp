/*
 * Keeps the stack of carried food and passes trigger contacts on to whatever can be interacted
 * with. Those objects receive this controller, through which food can be added with TakeFood or
 * taken away with GiveFood. Both also change the state of the creature's first hand, so the
 * creature must have been spawned before either is called.
 */
#include "factory/player/player_controller.h"

#include <algorithm>

#include "common/player_data.h"
#include "factory/food/food.h"
#include "factory/stats/meta_data.h"
#include "factory/triggers/interactable.h"
#include "gameplay/character/body_mover.h"
#include "gameplay/items/item.h"
#include "platform/physics/contact.h"

namespace clamber::meta {
namespace {

BallMover& CarryingHand() { return *PlayerData::playerMover->balls().front(); }

}  // namespace

void PlayerController::Construct(Container& container) { _metaData = container.Get<MetaData>(); }

void PlayerController::TakeFood(Food& food) {
  // The first food sits at the pivot; each later one goes above the last by its own height, so a
  // food 0.2 high lands 0.2 above the one below.
  const Vec3 position = _takenFood.empty()
                            ? foodPivotPoint().position()
                            : _takenFood.back()->gameObject().position() + kUp * food.size().y;
  food.SetParent(foodPivotPoint(), position);
  _takenFood.emplace_back(food);

  BallMover& hand = CarryingHand();
  if (hand.currentItem) {
    Destroy(hand.currentItem->gameObject());
    hand.Release();
  }
  hand.Carry(nullptr);
}

std::vector<Ref<Food>> PlayerController::GiveFood() {
  // A coin on its way in is not the distributor's business: that hand stays busy.
  if (BallMover& hand = CarryingHand(); !hand.currentItem) hand.haveItem = false;
  std::reverse(_takenFood.begin(), _takenFood.end());
  // Leaves the stack empty, so takenFoodCount is 0 from here on. An empty stack gives an empty
  // list.
  return std::exchange(_takenFood, {});
}

void PlayerController::OnStart() {
  // Takes the current value first, since the listener only hears of later updates. A lower
  // capacity drops no food already held.
  SetFoodCapacity(_metaData->GetData(StatType::PlayerCapacity).value);
  _metaData->onUpdate.Listen(*this, [this](const Stat& stat) { OnUpdateMetaData(stat); });
}

void PlayerController::OnTriggerEnter(const Contact& contact) {
  // The search goes up through the parents, so the collider may sit on a child of the object that
  // reacts.
  if (auto* used = contact.other.gameObject().FindInParents<IInteractable>()) used->Interact(*this);
}

void PlayerController::OnTriggerExit(const Contact& contact) {
  if (auto* used = contact.other.gameObject().FindInParents<IInteractable>()) {
    used->StopInteract(*this);
  }
}

void PlayerController::OnUpdateMetaData(const Stat& stat) {
  if (stat.type == StatType::PlayerCapacity) SetFoodCapacity(stat.value);
}

}  // namespace clamber::meta
