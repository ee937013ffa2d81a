/*
 * Once triggered, blends the doors and the button from the poses stored at creation to their open
 * poses, then stops for good.
 */
#include "gameplay/mechanisms/button_trigger.h"

#include "platform/core/time.h"

namespace clamber {
namespace {

Vec3 OnPlane(Vec3 position) { return {position.x, position.y, 0}; }

}  // namespace

void ButtonTrigger::OnCreate() {
  for (const Door& door : config.doors) _closedPoses.push_back(door.object->pose());
  if (config.button) _buttonPosition = config.button->position();
}

void ButtonTrigger::OnUpdate() {
  if (!_trigger || _moved) return;
  // The blend takes one second whatever the period: with movePeriod 0.5 the doors get about
  // halfway and jump open. Without doors the button moves only now.
  _moved = _moveTime >= config.movePeriod;
  if (_moved) {
    PlaceAt(1);
  } else if (!config.doors.empty()) {
    PlaceAt(Clamp01(_moveTime));
  }
  _moveTime += Time::delta();
}

void ButtonTrigger::PlaceAt(float openness) {
  // Poses pair with doors by index, so the list must not change after OnCreate.
  for (std::size_t i = 0; i < config.doors.size(); ++i) {
    const Door& door = config.doors[i];
    const Pose& closed = _closedPoses[i];
    const Quat open = Euler(door.rotationOffset) * closed.rotation;
    door.object->SetPose(
        {OnPlane(closed.position + door.offset * openness), Lerp(closed.rotation, open, openness)});
  }
  if (config.button) {
    config.button->SetPosition(OnPlane(_buttonPosition + config.buttonOffset * openness));
  }
}

}  // namespace clamber
