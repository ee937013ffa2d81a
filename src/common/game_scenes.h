// The two scenes of the game. A load replaces the open scene at the end of the frame; scenes are
// quick enough to build that none is loaded in the background.
#pragma once

#include <string_view>

#include "platform/scene/scene.h"

namespace clamber {

class GameScenes {
 public:
  static constexpr std::string_view kMainScene = "Main";  ///< The menu and the levels.
  static constexpr std::string_view kMetaScene = "Meta";  ///< The factory.

  static void LoadMainScene() { Scenes::Load(kMainScene); }
  static void LoadMetaScene() { Scenes::Load(kMetaScene); }

  /// How both a retry and the next level begin.
  static void ReloadScene() { Scenes::Load(Scenes::activeName()); }
};

}  // namespace clamber
