// Viewpoints that a real camera moves between. A CameraBrain, on the camera's object, takes the
// view of the virtual camera that was enabled last and blends to it from the one before.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace clamber {

class VirtualCamera final : public Component {
 public:
  struct Config {
    Ref<GameObject> follow;  ///< Without one, the view is from this object's position,
    Ref<GameObject> lookAt;  ///< and without this one, along its forward axis.
    Vec3 followOffset{0, 0, -10};
  } config;

  /// The live one that was enabled last, or null.
  static Ref<VirtualCamera> active();

  [[nodiscard]] Ref<GameObject> follow() const { return config.follow; }
  [[nodiscard]] Ref<GameObject> lookAt() const { return config.lookAt; }
  void SetFollow(Ref<GameObject> target) { config.follow = target; }
  void SetLookAt(Ref<GameObject> target) { config.lookAt = target; }

  [[nodiscard]] Pose view() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class CameraBrain final : public Component {
 public:
  struct Config {
    float blendSeconds = 1;
  } config;

 private:
  void OnLateUpdate() override;

  Ref<VirtualCamera> _shown;
  bool _hasShownAny = false;
  Pose _blendStart;
  float _blendLeft = 0;  ///< Seconds.
};

}  // namespace clamber
