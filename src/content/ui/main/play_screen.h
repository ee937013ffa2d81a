// What is on the screen during a level: the joysticks, the two hints, the top row, and the revive
// offer.
#pragma once

#include "platform/ui/joystick.h"
#include "shell/panels/panel_play.h"

namespace clamber {

struct PlayScreen {
  PanelPlay& panel;
  Joystick& joystickFixed;
  Joystick& joystickFloat;
  GameObject& tutorialPopup;
  GameObject& tutorialHand;  ///< Points along its x axis.
};

PlayScreen AddPlayScreen(GameObject& canvas);

}  // namespace clamber
