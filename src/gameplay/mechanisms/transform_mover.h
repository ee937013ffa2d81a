// Moves or turns its object, relative to its parent, over a time.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace clamber {

class TransformMover final : public Component {
 public:
  void MoveObject(Vec3 travel, float time, bool smooth);
  void RotateObject(Vec3 euler, float time, bool smooth);

  /// Back to the pose it was created with.
  void RestoreObject();

 private:
  void OnCreate() override;

  Pose _startPose;
};

}  // namespace clamber
