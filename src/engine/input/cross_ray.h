// Finds where a screen point lies on a fixed plane of the world, for dragging things along it.
#pragma once

#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace clamber {

class Camera;

enum class NormalAxis {
  Vertical,    ///< The plane z = -offset, which faces the side-view camera.
  Horizontal,  ///< The plane y = offset.
};

class CrossRay {
 public:
  CrossRay(Ref<Camera> camera, NormalAxis normalAxis, float offset);

  /// Whether the last cast met the plane.
  [[nodiscard]] bool isReached() const { return _isReached; }
  /// Where the last cast that met it did so.
  [[nodiscard]] Vec3 point() const { return _point; }

  /// At the pointer.
  void ThrowRaycast();
  void ThrowRaycast(Vec2 castPosition);

 private:
  Ref<Camera> _camera;
  Vec3 _normal;
  float _distance;  ///< Of the plane from the origin, along the normal.
  bool _isReached = false;
  Vec3 _point;
};

}  // namespace clamber
