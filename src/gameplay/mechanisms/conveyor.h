// A belt. It carries every rigid body below its object, which is where planted limbs are, and shows
// its motion with a row of blocks that slide along and jump back by one pattern.
#pragma once

#include <vector>

#include "platform/scene/scene.h"

namespace clamber {

class Conveyor final : public Component {
 public:
  struct Config {
    bool reverse = false;
    std::vector<Template> blockPrefabs;  ///< The pattern: used in turn. At least one.
    Ref<GameObject> startPoint;
    Ref<GameObject> endPoint;
    Ref<GameObject> blocksParent;
    float speed = 1;    ///< Units a second.
    float step = 0.5F;  ///< From one block to the next.
  } config;

 private:
  struct Block {
    Ref<GameObject> object;
    Vec3 startPosition;
  };

  void OnStart() override;
  void OnUpdate() override;

  std::vector<Block> _blocks;
  Vec3 _moveDir;
  float _currentStep = 0;
};

}  // namespace clamber
