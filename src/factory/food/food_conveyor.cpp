/*
 * Moves each load along the belt by the share it is told, and gives the player those that have
 * reached the end.
 */
#include "factory/food/food_conveyor.h"

#include "factory/food/food.h"
#include "factory/player/player_controller.h"

namespace clamber::meta {

// Must come before an item reaches the end, where MoveFood() uses the player unchecked.
void FoodConveyor::Init(PlayerController& player) { _player = player; }

void FoodConveyor::SetFood(Food& food) {
  food.SetParent(*config.startMovePoint);
  _movingFood.push_back({food});
}

void FoodConveyor::MoveFood(float delta) {
  for (Load& load : _movingFood) {
    // Each load keeps its own progress: one added after a step of 0.4 stays 0.4 behind.
    load.progress += delta;
    load.food->gameObject().SetPosition(
        Lerp(config.startMovePoint->position(), config.endMovePoint->position(), load.progress));
  }
  // All move at one pace, so they arrive in order.
  while (!_movingFood.empty() && _movingFood.front().progress >= 1) {
    _player->TakeFood(*_movingFood.front().food);
    _movingFood.erase(_movingFood.begin());
  }
}

void FoodConveyor::Cancel() {
  for (const Load& load : _movingFood) load.food->ReturnToPool();
  _movingFood.clear();
}

}  // namespace clamber::meta
