/*
 * The gate is set before Invoke, so a listener finds input already matching the new status, and a
 * value that it writes is not overwritten here.
 */
#include "gameplay/flow/level_statues.h"

#include "engine/input/controller_inputs.h"

namespace clamber {

void LevelStatueStarted::Start() {
  ControllerInputs::enableInputs = true;
  Invoke([](ILevelStarted& listener) { listener.LevelStarted(); });
}

void LevelStatueFailed::Start() {
  ControllerInputs::enableInputs = false;
  Invoke([](ILevelFailed& listener) { listener.LevelFailed(); });
}

void LevelStatueCompleted::Start() {
  ControllerInputs::enableInputs = false;
  Invoke([](ILevelCompleted& listener) { listener.LevelCompleted(); });
}

}  // namespace clamber
