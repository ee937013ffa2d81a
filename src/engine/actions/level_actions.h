// Actions that turn the level, through whichever service the container holds when they run.
#pragma once

#include "engine/actions/component_action.h"
#include "engine/injection/di_container.h"
#include "engine/status/level_status.h"

namespace clamber {

class ActionStarted final : public ComponentAction {
 public:
  void Invoke() override { DIContainer::GetAsSingle<IMakeStarted>()->MakeStarted(); }
};

class ActionFailed final : public ComponentAction {
 public:
  void Invoke() override { DIContainer::GetAsSingle<IMakeFailed>()->MakeFailed(); }
};

class ActionCompleted final : public ComponentAction {
 public:
  void Invoke() override { DIContainer::GetAsSingle<IMakeCompleted>()->MakeCompleted(); }
};

}  // namespace clamber
