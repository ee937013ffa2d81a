// The three statuses of a level. Each sets the input gate and then tells its listeners.
#pragma once

#include "engine/status/game_statue.h"
#include "engine/status/level_status.h"

namespace clamber {

class LevelStatueStarted final : public GameStatue<ILevelStarted> {
 public:
  void Start() override;
};

class LevelStatueFailed final : public GameStatue<ILevelFailed> {
 public:
  void Start() override;
};

class LevelStatueCompleted final : public GameStatue<ILevelCompleted> {
 public:
  void Start() override;
};

}  // namespace clamber
