// Follows a level that something in it has failed. Both ways out reload at once, without a fade.
#pragma once

#include "common/ui/panel.h"

namespace clamber {

class PanelLose final : public Panel {
 public:
  void ReloadScene();
  void ButtonPress_SkipLevel();
};

}  // namespace clamber
