// Makes food while the player stands at it, one item at a time and ever faster, until the player
// can carry no more. It owns the pool that all food of the scene goes back to.
#pragma once

#include <vector>

#include "factory/food/food.h"
#include "factory/triggers/interactable.h"

namespace clamber {
class CanvasGroup;
class Image;
class Label;
}  // namespace clamber

namespace clamber::meta {

class FoodConveyor;
class PlayerController;

class FoodGenerator final : public ServiceObject, public Injectable {
 public:
  struct Config {
    Template foodPrefab;
    Ref<FoodConveyor> foodConveyor;
    float generateDuration = 1;          ///< Seconds for the first item of a visit.
    float generateAcceleration = 0.05F;  ///< Seconds less for each further item,
    float generateMinDuration = 0.25F;   ///< down to this.
    float fadeTime = 0.25F;              ///< Seconds.
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> generateFillImage;
    Ref<Label> playersFoodText;
    int poolSize = 20;  ///< Made up front. The pool grows when it runs dry.
  } config;

  void Construct(Container& container) override;

  void Interact(CharacterController& interactWith) override;
  void StopInteract(CharacterController& interactWith) override;

  /// A new item, not one from the pool.
  Food& CreateFood();
  void ReturnToPool(Food& food);

 private:
  void OnStart() override;

  Food& TakeFromPool();
  Routine Generate(Ref<PlayerController> player);
  /// The item being made is given up.
  void StopGenerating();
  void FadeCanvas(float targetAlpha);

  Ref<Food::Factory> _foodFactory;
  std::vector<Ref<Food>> _foodPool;
};

}  // namespace clamber::meta
