// The player as the factory sees it: a trigger that follows the creature's head and uses whatever
// it walks into, and the stack of food on the creature's first hand.
#pragma once

#include <vector>

#include "factory/triggers/character_controller.h"
#include "platform/core/event.h"
#include "platform/injection/container.h"

namespace clamber::meta {

class Food;
class MetaData;
struct Stat;

class PlayerController final : public CharacterController, public Injectable {
 public:
  struct Config {
    Ref<GameObject> foodPivotPoint;  ///< The core hangs it on the first hand.
  } config;

  void Construct(Container& container) override;

  [[nodiscard]] GameObject& foodPivotPoint() const override { return *config.foodPivotPoint; }
  [[nodiscard]] int takenFoodCount() const { return static_cast<int>(_takenFood.size()); }
  /// 0 until the first frame.
  [[nodiscard]] int foodCapacity() const { return _foodCapacity; }
  void SetFoodCapacity(int capacity) { _foodCapacity = capacity; }

  /// Puts `food` on top of the stack, whatever the capacity. Anything else in the hand is lost.
  void TakeFood(Food& food);
  /// Hands over the whole stack, top first, and frees the hand.
  std::vector<Ref<Food>> GiveFood();

 private:
  void OnStart() override;
  void OnTriggerEnter(const Contact& contact) override;
  void OnTriggerExit(const Contact& contact) override;

  void OnUpdateMetaData(const Stat& stat);

  Ref<MetaData> _metaData;
  std::vector<Ref<Food>> _takenFood;  ///< Bottom first.
  int _foodCapacity = 0;
};

}  // namespace clamber::meta
