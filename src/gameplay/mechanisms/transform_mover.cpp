/*
 * Runs each move or turn as a routine that writes local values once a frame, from the pose at the
 * call to a goal fixed then. Two moves at once therefore overwrite each other instead of adding
 * up, while a move and a turn can overlap.
 */
#include "gameplay/mechanisms/transform_mover.h"

#include "platform/core/time.h"
#include "platform/scene/game_object.h"

namespace clamber {
namespace {

template <class Value>
Routine BlendRoutine(Ref<GameObject> object, void (GameObject::*set)(Value), Value start,
                     Value goal, float time, bool smooth) {
  for (float t = 0; t < 1;) {
    (*object.*set)(Lerp(start, goal, smooth ? SmoothStep(t) : t));
    // A time of zero ends the loop after one frame. Otherwise t can step past 1, so the exact goal
    // is set after the loop.
    t = time > 0 ? t + Time::delta() / time : 1;
    co_await EndOfFrame();
  }
  (*object.*set)(goal);
}

}  // namespace

void TransformMover::MoveObject(Vec3 travel, float time, bool smooth) {
  const Vec3 start = gameObject().localPosition();
  StartRoutine(BlendRoutine(gameObject(), &GameObject::SetLocalPosition, start, start + travel,
                            time, smooth));
}

void TransformMover::RotateObject(Vec3 euler, float time, bool smooth) {
  const Quat start = gameObject().localRotation();
  // Multiplied on the right, the offset turns about the object's own axes.
  StartRoutine(BlendRoutine(gameObject(), &GameObject::SetLocalRotation, start,
                            start * Euler(euler), time, smooth));
}

// Does not stop a routine under way, which would go on writing its own values.
void TransformMover::RestoreObject() {
  gameObject().SetLocalPosition(_startPose.position);
  gameObject().SetLocalRotation(_startPose.rotation);
}

void TransformMover::OnCreate() {
  _startPose = {gameObject().localPosition(), gameObject().localRotation()};
}

}  // namespace clamber
