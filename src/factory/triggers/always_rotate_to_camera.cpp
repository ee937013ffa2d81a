/*
 * Late in the frame, gives its object the main camera's rotation with a roll about the view axis.
 */
#include "factory/triggers/always_rotate_to_camera.h"

#include "platform/render/camera.h"

namespace clamber::meta {

void AlwaysRotateToCamera::OnStart() { _camera = Camera::main(); }

void AlwaysRotateToCamera::OnLateUpdate() {
  gameObject().SetRotation(_camera->gameObject().rotation() * Euler(0, 0, config.zRotationOffset));
}

}  // namespace clamber::meta
