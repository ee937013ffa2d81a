// Lends a scene's camera views to the manager for as long as the scene lasts, and offers the
// scene's camera through the container. The manager must have been injected first.
#pragma once

#include <string>
#include <vector>

#include "engine/cameras/virtual_cameras_manager.h"
#include "engine/injection/di_container.h"
#include "platform/render/camera.h"

namespace clamber {

class ControllerVirtualCameras final : public Component, public IDependency {
 public:
  struct Config {
    Ref<Camera> initCamera;
    std::string defaultSwitch = "Default";  ///< The tag of the view to show first.
    std::vector<CameraView> views;
  } config;

  void Inject() override { DIContainer::RegisterAsSingle(config.initCamera); }

 private:
  void OnCreate() override {
    _virtualCamerasManager = DIContainer::GetAsSingle<IVirtualCamerasManager>();
    _virtualCamerasManager->AddCameraView(config.views);
    _virtualCamerasManager->SwitchTo(config.defaultSwitch);
  }

  void OnDestroy() override {
    if (_virtualCamerasManager) _virtualCamerasManager->Deinitialize();
  }

  Ref<IVirtualCamerasManager> _virtualCamerasManager;
};

}  // namespace clamber
