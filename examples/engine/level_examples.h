// Starting, winning and losing a level through the container, and reading its flags.
#pragma once

#include <string>

#include "engine/debug/gui_display.h"
#include "engine/injection/di_container.h"
#include "gameplay/flow/game_manager.h"

namespace clamber::examples {

class StartGame final : public Component {
 public:
  /// For a button.
  void MakeStarted() { DIContainer::GetAsSingle<IMakeStarted>()->MakeStarted(); }
};

/// Ends the level when the cube comes near either point.
class WinLostLogicExample final : public Component {
 public:
  // Compared with the distance between positions, and also used for the size of the goal discs, so
  // the two change together.
  static constexpr float kReach = 3;

  struct Config {
    Ref<GameObject> cube;
    Ref<GameObject> winPoint;
    Ref<GameObject> lostPoint;
  } config;

 private:
  // Tested on each update but only in a playing level, so a cube near a point does nothing before
  // the start. If both points were in reach, the win would count, as it is tested first.
  void OnUpdate() override {
    if (!GameManager::isPlaying()) return;
    if (IsCubeNear(*config.winPoint)) {
      DIContainer::GetAsSingle<IMakeCompleted>()->MakeCompleted();
    } else if (IsCubeNear(*config.lostPoint)) {
      DIContainer::GetAsSingle<IMakeFailed>()->MakeFailed();
    }
  }

  // A cube exactly kReach away is not near yet: 2.9 counts, 3 does not.
  [[nodiscard]] bool IsCubeNear(const GameObject& point) const {
    return Distance(config.cube->position(), point.position()) < kReach;
  }
};

class ScreenShowExample final : public GuiComponent {
 private:
  void OnGui() override {
    Show("Level playing: ", GameManager::isPlaying(), 0);
    Show("Level lost: ", GameManager::isFailed(), 1);
    Show("Level win: ", GameManager::isCompleted(), 2);
  }

  static void Show(const std::string& caption, bool flag, int line) {
    GUIDisplay::MakeLabel(caption + (flag ? "True" : "False"), line);
  }
};

}  // namespace clamber::examples
