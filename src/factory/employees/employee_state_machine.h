// The frame of a hierarchical state machine for an employee. Nothing drives it yet, and the
// employee template does not carry one.
#pragma once

#include "engine/states/base_state_machine.h"
#include "platform/core/event.h"
#include "platform/scene/game_object.h"

namespace clamber::meta {

class Employee;
class Food;
class IInteractable;

class EmployeeStateMachine final : public BaseStateMachine {
 public:
  struct Config {
    Ref<Employee> employee;
    Ref<Food> food;  ///< What the employee carries.
  } config;

  Event<Vec3> onSettedTargetPoint;
  Event<IInteractable&> onSettedInteractable;

  [[nodiscard]] Employee& employee() const { return *config.employee; }

  void SetTargetPoint(Vec3 point) const { onSettedTargetPoint.Invoke(point); }
  void SetInteractable(IInteractable& interactable, Vec3 point);
  void SetWorkSpace(Vec3 point, GameObject& workingPoint);
  void StopWorking() {}

 private:
  void InitializeState() override;

  Ref<IInteractable> _targetInteractable;
};

}  // namespace clamber::meta
