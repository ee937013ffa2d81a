/*
 * Passes an employee's targets on to listeners as events and, when initialised, builds the states
 * and enters the free one.
 */
#include "factory/employees/employee_state_machine.h"

#include "factory/employees/employee_states.h"
#include "factory/food/food.h"
#include "factory/triggers/interactable.h"

namespace clamber::meta {

void EmployeeStateMachine::SetInteractable(IInteractable& interactable, Vec3 point) {
  _targetInteractable = interactable;
  onSettedInteractable.Invoke(interactable);
  SetTargetPoint(point);
}

void EmployeeStateMachine::SetWorkSpace(Vec3 /*point*/, GameObject& /*workingPoint*/) {
  if (const Ref<Food> food = std::exchange(config.food, nullptr)) food->ReturnToPool();
}

void EmployeeStateMachine::InitializeState() {
  auto states = std::make_unique<EmployeeStateFactory>(*this);
  currentState = &states->Free();
  // Only the ownership moves, not the state objects, so currentState stays valid for as long as
  // _states holds the factory.
  _states = std::move(states);
  currentState->EnterStates();
}

}  // namespace clamber::meta
