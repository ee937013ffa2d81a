/*
 * Meets a camera ray with a plane by solving for the distance along the ray; a miss leaves the
 * last point found as it was.
 */
#include "engine/input/cross_ray.h"

#include <cmath>

#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace clamber {

CrossRay::CrossRay(Ref<Camera> camera, NormalAxis normalAxis, float offset)
    : _camera(camera),
      _normal(normalAxis == NormalAxis::Horizontal ? kUp : -kForward),
      _distance(offset) {
  if (!camera) throw ArgumentNullError("A cross ray needs a camera");
}

void CrossRay::ThrowRaycast() { ThrowRaycast(Input::pointerPosition()); }

void CrossRay::ThrowRaycast(Vec2 castPosition) {
  const Ray ray = _camera->ScreenPointToRay(castPosition);
  // From height 10 straight down to the plane y = 4, this is (4 - 10) / -1 = 6. A ray parallel to
  // the plane divides by zero, which the finite test below counts as a miss.
  const float along = (_distance - Dot(ray.origin, _normal)) / Dot(ray.direction, _normal);
  _isReached = std::isfinite(along) && along > 0;
  if (_isReached) _point = ray.origin + ray.direction * along;
}

}  // namespace clamber
