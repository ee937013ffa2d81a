// What lies under a screen point, which is the pointer's unless one is given: widgets of a canvas,
// or colliders seen by a camera.
#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/raycast.h"

namespace clamber {

class RaycastHits {
 public:
  static constexpr float kMaxDistance = 300;

  /// Front first.
  static std::vector<Ref<GameObject>> GetRaycastResults(const Canvas& graphicRaycaster,
                                                        Vec2 position = Input::pointerPosition()) {
    return RaycastCanvas(graphicRaycaster, position);
  }

  /// The `T` of the frontmost widget there that has one, or null.
  template <class T>
  static T* ObjectRaycasterCanvas(const Canvas& graphicRaycaster,
                                  Vec2 position = Input::pointerPosition()) {
    for (const Ref<GameObject>& widget : GetRaycastResults(graphicRaycaster, position)) {
      if (T* found = widget->Find<T>()) return found;
    }
    return nullptr;
  }

  /// The object of the nearest collider, or null.
  static GameObject* GetColliderHitedRaycast(const Camera& camera, Vec2 position,
                                             LayerMask layerMask) {
    const auto hit = Physics::Raycast(camera.ScreenPointToRay(position), kMaxDistance, layerMask);
    return hit ? &hit->collider->gameObject() : nullptr;
  }

  static GameObject* GetColliderHitedRaycast(const Camera& camera, LayerMask layerMask) {
    return GetColliderHitedRaycast(camera, Input::pointerPosition(), layerMask);
  }

  /// The `T` on the nearest collider's object, or null.
  template <class T>
  static T* GetColliderHitedRaycast(const Camera& camera, Vec2 position,
                                    LayerMask layerMask = LayerMask::All()) {
    const GameObject* hit = GetColliderHitedRaycast(camera, position, layerMask);
    return hit != nullptr ? hit->Find<T>() : nullptr;
  }
};

}  // namespace clamber
