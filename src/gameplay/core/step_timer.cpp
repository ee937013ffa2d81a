/*
 * Counts seconds up to a period, then lets the body try the step, whose answer sets the next wait.
 */
#include "gameplay/core/step_timer.h"

#include "common/player_data.h"
#include "gameplay/character/body_mover.h"
#include "platform/core/time.h"

namespace clamber {

void StepTimer::Advance(BodyMover& body, Vec3 direction, float period, float elapsed,
                        float retryDelay) {
  if (_moveTime <= period) {
    _moveTime += elapsed;
  } else {
    // With a period of 0.3 and a retry delay of 0.1, a refusal resumes the count at 0.2.
    _moveTime = body.MoveInDirection(direction, period) ? 0 : period - retryDelay;
  }
}

void StepTimer::Rest(BodyMover& body, float period) {
  body.lastHandMoveTime = Time::now();
  _moveTime = period;
  PlayerData::moveDirection = {};
}

}  // namespace clamber
