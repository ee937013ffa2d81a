// The generator's belt. It has no pace of its own: it carries food as far as it is told, and hands
// what reaches the end to the player.
#pragma once

#include <vector>

#include "platform/scene/game_object.h"

namespace clamber::meta {

class Food;
class PlayerController;

class FoodConveyor final : public Component {
 public:
  struct Config {
    Ref<GameObject> startMovePoint;
    Ref<GameObject> endMovePoint;
  } config;

  void Init(PlayerController& player);

  [[nodiscard]] bool isEmpty() const { return _movingFood.empty(); }

  void SetFood(Food& food);
  /// `delta` is a share of the belt's length.
  void MoveFood(float delta);
  /// Sends all that is on the belt back to the pool.
  void Cancel();

 private:
  struct Load {
    Ref<Food> food;
    float progress = 0;
  };

  Ref<PlayerController> _player;
  std::vector<Load> _movingFood;
};

}  // namespace clamber::meta
