// The states of EmployeeStateMachine. They are placeholders with no behaviour of their own yet:
// what an employee does is decided by Employee and those who direct it.
#pragma once

#include <memory>
#include <vector>

#include "engine/states/base_state_machine.h"

namespace clamber::meta {

class EmployeeStateFactory;
class EmployeeStateMachine;

class EmployeeState : public State {
 public:
  using State::State;

  void Enter() override {}
  void Update() override {}
  void Exit() override {}
  void CheckSwitchStates() override {}
  void InitializeSubState() override {}

 protected:
  /// Null if it is of another kind.
  [[nodiscard]] EmployeeStateMachine* machine() const;
  [[nodiscard]] EmployeeStateFactory* factory() const;
};

/// A root state, whose sub-state is Idle.
class EmployeeFreeState final : public EmployeeState {
 public:
  EmployeeFreeState(BaseStateMachine& machine, BaseStateFactory& factory);
  void InitializeSubState() override;
};

/// A root state.
class EmployeeWorkingState final : public EmployeeState {
 public:
  EmployeeWorkingState(BaseStateMachine& machine, BaseStateFactory& factory);
};

class EmployeeIdleState final : public EmployeeState {
 public:
  using EmployeeState::EmployeeState;
};

class EmployeeMoveState final : public EmployeeState {
 public:
  using EmployeeState::EmployeeState;
};

class EmployeeWaitingForFoodState final : public EmployeeState {
 public:
  using EmployeeState::EmployeeState;
};

class EmployeeWaitingForFactoryState final : public EmployeeState {
 public:
  using EmployeeState::EmployeeState;
};

/// Each call makes a new state, which lasts as long as the factory.
class EmployeeStateFactory final : public BaseStateFactory {
 public:
  using BaseStateFactory::BaseStateFactory;

  State& Free();
  State& Idle() { return Make<EmployeeIdleState>(); }
  State& Move() { return Make<EmployeeMoveState>(); }
  State& Working() { return Make<EmployeeWorkingState>(); }
  State& WaitingForFood() { return Make<EmployeeWaitingForFoodState>(); }
  State& WaitingForFactory() { return Make<EmployeeWaitingForFactoryState>(); }

 private:
  template <class T>
  State& Make() {
    return *_made.emplace_back(std::make_unique<T>(machine(), *this));
  }

  std::vector<std::unique_ptr<State>> _made;
};

}  // namespace clamber::meta
