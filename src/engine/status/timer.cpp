/*
 * Sets the time scale and the physics step together.
 */
#include "engine/status/timer.h"

#include "platform/core/environment.h"
#include "platform/core/time.h"

namespace clamber {
namespace {

constexpr float kStepAtNormalSpeed = 0.02F;

}  // namespace

void Timer::Initialize() {
  _defaultScale = 1;
  SetTimeScale(_defaultScale);
  Screen::SetKeepAwake(true);
}

void Timer::SetTimeScale(float scale) {
  Time::SetScale(scale);
  // At scale 0.5 the step is 0.01, so steps come as often in real time as at normal speed.
  Time::SetStep(scale * kStepAtNormalSpeed);
}

}  // namespace clamber
