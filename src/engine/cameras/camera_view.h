// A virtual camera with a name. It is on while the camera's object is active.
#pragma once

#include <string>
#include <utility>

#include "platform/render/virtual_camera.h"
#include "platform/scene/game_object.h"

namespace clamber {

class CameraView {
 public:
  /// The view starts off.
  CameraView(std::string tag, Ref<VirtualCamera> virtualCamera)
      : _tag(std::move(tag)), _virtualCamera(virtualCamera) {
    if (!virtualCamera) throw NullReferenceError("The parameter virtualCamera is null");
    Off();
  }

  [[nodiscard]] const std::string& tag() const { return _tag; }
  [[nodiscard]] Ref<VirtualCamera> virtualCamera() const { return _virtualCamera; }
  /// Whether its camera still exists.
  [[nodiscard]] bool isEnable() const { return static_cast<bool>(_virtualCamera); }

  void On() const { _virtualCamera->gameObject().SetActive(true); }
  void Off() const { _virtualCamera->gameObject().SetActive(false); }
  void SetFollow(Ref<GameObject> follow) const { _virtualCamera->SetFollow(follow); }
  void SetLookAt(Ref<GameObject> lookAt) const { _virtualCamera->SetLookAt(lookAt); }

 private:
  std::string _tag;
  Ref<VirtualCamera> _virtualCamera;
};

}  // namespace clamber
