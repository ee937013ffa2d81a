// Names that the action kit reserves but has no behaviour for. A template that uses one of the four
// movement actions finds out at once, instead of wondering why nothing moves.
#pragma once

#include "engine/actions/component_action.h"

namespace clamber {

class ReservedAction : public ComponentAction {
 public:
  void Invoke() final { throw InvalidOperationError(typeName() + " is not implemented"); }
};

class ActionFollow final : public ReservedAction {};
class ActionMove final : public ReservedAction {};
class ActionRotate final : public ReservedAction {};
class ActionTorque final : public ReservedAction {};

class OnInputExecutor final : public ComponentAction {
 public:
  void Invoke() override {}
};

}  // namespace clamber
