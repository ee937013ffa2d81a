/*
 * Runs one routine while the player stands here: it takes an item from the pool, puts it on the
 * belt, moves it to the end and then starts the next. Entering and leaving both give up the item
 * in progress before they start a fade. Returned items wait inactive under this object until they
 * are taken again.
 */
#include "factory/food/food_generator.h"

#include <algorithm>

#include "factory/food/food_conveyor.h"
#include "factory/player/is_player.h"
#include "platform/ui/fade.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace clamber::meta {

void FoodGenerator::Construct(Container& container) {
  _foodFactory = container.Get<Food::Factory>();
}

void FoodGenerator::Interact(CharacterController& interactWith) {
  auto* player = dynamic_cast<PlayerController*>(&interactWith);
  if (player == nullptr) return;
  config.foodConveyor->Init(*player);
  // This stops all routines, fades included, so it has to come before the fade and the new routine
  // are started.
  StopGenerating();
  FadeCanvas(1);
  StartRoutine(Generate(player));
  onInteract.Invoke();
}

void FoodGenerator::StopInteract(CharacterController& interactWith) {
  if (!IsPlayer(interactWith)) return;
  StopGenerating();
  FadeCanvas(0);
}

Food& FoodGenerator::CreateFood() { return _foodFactory->Create(config.foodPrefab); }

void FoodGenerator::ReturnToPool(Food& food) {
  food.SetParent(gameObject());
  food.gameObject().SetActive(false);
  _foodPool.emplace_back(food);
}

void FoodGenerator::OnStart() {
  config.canvasGroup->SetAlpha(0);
  for (int i = 0; i < config.poolSize; ++i) ReturnToPool(CreateFood());
}

Food& FoodGenerator::TakeFromPool() {
  if (_foodPool.empty()) return CreateFood();
  Food& food = *_foodPool.back();
  _foodPool.pop_back();
  food.gameObject().SetActive(true);
  return food;
}

Routine FoodGenerator::Generate(Ref<PlayerController> player) {
  float duration = config.generateDuration;
  // Both numbers are read anew for each item, so a change in capacity counts from the next one.
  while (player->takenFoodCount() < player->foodCapacity()) {
    config.playersFoodText->SetText(player->takenFoodCount() + 1);
    config.foodConveyor->SetFood(TakeFromPool());
    // The belt adds up the same steps, so the item arrives in the frame in which `t` reaches 1.
    for (float t = 0; t < 1;) {
      const float step = Time::delta() / duration;
      t += step;
      config.generateFillImage->SetFillAmount(t);
      config.foodConveyor->MoveFood(step);
      co_await NextFrame();
    }
    // With the defaults the items take 1, 0.95, 0.9 seconds and so on, reaching 0.25 at the
    // sixteenth.
    duration = std::max(config.generateMinDuration, duration - config.generateAcceleration);
  }
  config.playersFoodText->SetText("MAX");
}

void FoodGenerator::StopGenerating() {
  // Left on the belt, the item would be moved on together with the first one of the next visit.
  config.foodConveyor->Cancel();
  StopAllRoutines();
}

void FoodGenerator::FadeCanvas(float targetAlpha) {
  StartRoutine(FadeGroup(config.canvasGroup, targetAlpha, config.fadeTime));
}

}  // namespace clamber::meta
