// The hand on the main canvas that shows a new player which way to drag.
#pragma once

#include "platform/core/math.h"

namespace clamber {

class ITutorialHand {
 public:
  virtual ~ITutorialHand() = default;

  /// Turns the hand and shows it. It stays where the screen has it, whatever `position` is.
  virtual void ShowTutorial(Vec3 position, Quat rotation) = 0;
  virtual void HideTutorial() = 0;
};

}  // namespace clamber
