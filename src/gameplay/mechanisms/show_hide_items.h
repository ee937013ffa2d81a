// A switch board for scene events: each action shows some objects and hides others.
#pragma once

#include <vector>

#include "platform/scene/game_object.h"

namespace clamber {

enum class Actions { onStartLevel, onRedFinish, onBlueFinish, onButton };

struct ItemAction {
  Actions actionName = Actions::onStartLevel;
  std::vector<Ref<GameObject>> enablingGO;
  std::vector<Ref<GameObject>> disablingGO;  ///< Hidden after the others are shown.
};

class ShowHideItems final : public Component {
 public:
  struct Config {
    std::vector<ItemAction> itemActions;
  } config;

  /// Applies the last row for that action, if there is one.
  void DoAction(Actions action);
};

}  // namespace clamber
