// Keeps a label in the world square to the main camera.
#pragma once

#include "platform/scene/game_object.h"

namespace clamber {
class Camera;
}

namespace clamber::meta {

class AlwaysRotateToCamera final : public Component {
 public:
  struct Config {
    float zRotationOffset = 0;  ///< Degrees of roll.
  } config;

 private:
  void OnStart() override;
  /// Late, so that it also undoes a turn that an agent or an animator gives its parent.
  void OnLateUpdate() override;

  Ref<Camera> _camera;
};

}  // namespace clamber::meta
