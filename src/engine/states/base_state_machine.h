// The component that runs a chain of states every frame, and the factory that owns those states.
#pragma once

#include <memory>

#include "engine/states/state.h"
#include "platform/scene/component.h"

namespace clamber {

class BaseStateFactory {
 public:
  explicit BaseStateFactory(BaseStateMachine& machine) : _machine(machine) {}
  virtual ~BaseStateFactory() = default;

 protected:
  [[nodiscard]] BaseStateMachine& machine() const { return _machine; }

 private:
  BaseStateMachine& _machine;
};

class BaseStateMachine : public Component {
 public:
  State* currentState = nullptr;  ///< The root of the chain.

 protected:
  void OnDestroy() override {
    if (currentState != nullptr) currentState->ExitStates();
  }

  std::unique_ptr<BaseStateFactory> _states;

 private:
  /// On the first frame: makes the factory, sets `currentState` and enters it.
  virtual void InitializeState() = 0;

  void OnStart() override { InitializeState(); }

  void OnUpdate() override {
    if (currentState == nullptr) throw NullReferenceError("The state machine has no state");
    currentState->UpdateStates();
  }
};

}  // namespace clamber
