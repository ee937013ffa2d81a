/*
 * Gives states typed access to their machine and factory and sets up the root states. Free()
 * builds the first branch: it makes the free state, which then asks the same factory for an idle
 * state as its child.
 */
#include "factory/employees/employee_states.h"

#include "factory/employees/employee_state_machine.h"

namespace clamber::meta {

EmployeeStateMachine* EmployeeState::machine() const {
  return dynamic_cast<EmployeeStateMachine*>(&State::machine());
}

// EmployeeFreeState uses the result unchecked, so it must be made by an EmployeeStateFactory.
EmployeeStateFactory* EmployeeState::factory() const {
  return dynamic_cast<EmployeeStateFactory*>(&State::factory());
}

EmployeeFreeState::EmployeeFreeState(BaseStateMachine& machine, BaseStateFactory& factory)
    : EmployeeState(machine, factory) {
  SetRootState(true);
}

void EmployeeFreeState::InitializeSubState() { SetSubState(factory()->Idle()); }

EmployeeWorkingState::EmployeeWorkingState(BaseStateMachine& machine, BaseStateFactory& factory)
    : EmployeeState(machine, factory) {
  SetRootState(true);
}

State& EmployeeStateFactory::Free() {
  State& free = Make<EmployeeFreeState>();
  free.InitializeSubState();
  return free;
}

}  // namespace clamber::meta
