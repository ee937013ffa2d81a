// Changing the camera view with the level's status: by tag at the start, and to a view that the
// manager has not seen yet on a loss.
#pragma once

#include <string>

#include "engine/cameras/virtual_cameras_manager.h"
#include "engine/injection/di_container.h"
#include "engine/status/game_statue.h"
#include "engine/status/level_status.h"

namespace clamber::examples {

class LevelsLogic final : public Object, public ILevelStarted, public ILevelFailed {
 public:
  std::string startViewTag = "OnStart";
  IVirtualCamerasManager::View loseView;

  void LevelStarted() override { Cameras()->SwitchTo(startViewTag); }
  void LevelFailed() override { Cameras()->AddCameraViewAndSwitch(loseView.value()); }

 private:
  static Ref<IVirtualCamerasManager> Cameras() {
    return DIContainer::GetAsSingle<IVirtualCamerasManager>();
  }
};

class SwitchCamerasExample final : public Component {
 public:
  LevelsLogic controllerViewCamera;

 private:
  void OnEnable() override {
    GameStatue<ILevelStarted>::Subscribe(controllerViewCamera);
    GameStatue<ILevelFailed>::Subscribe(controllerViewCamera);
  }

  void OnDestroy() override {
    GameStatue<ILevelStarted>::Unsubscribe(controllerViewCamera);
    GameStatue<ILevelFailed>::Unsubscribe(controllerViewCamera);
  }
};

}  // namespace clamber::examples
