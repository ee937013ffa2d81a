// Paces the character's steps: one attempt a period while the player steers.
#pragma once

#include "platform/core/math.h"

namespace clamber {

class BodyMover;

class StepTimer {
 public:
  /// Lets `elapsed` seconds pass, or attempts a step if one is due. A refused step is tried again
  /// after `retryDelay`.
  void Advance(BodyMover& body, Vec3 direction, float period, float elapsed, float retryDelay);

  /// For a released joystick: the body stands still, and the next push steps almost at once.
  void Rest(BodyMover& body, float period);

 private:
  float _moveTime = 0;
};

}  // namespace clamber
