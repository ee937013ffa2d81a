// Volumes on the employees' road. Each needs a trigger collider on its object.
#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace clamber::meta {

class Employee;

/// Tells an employee that it has reached the place where it waits for a free machine.
class WaitTrigger final : public Component {
 private:
  void OnTriggerEnter(const Contact& contact) override;
};

/// Reports the employees who come and go.
class CheckpointTrigger final : public Component {
 public:
  Event<Employee&> onEmployeeEnterTrigger;
  Event<Employee&> onEmployeeExitTrigger;

 private:
  void OnTriggerEnter(const Contact& contact) override;
  void OnTriggerExit(const Contact& contact) override;
};

}  // namespace clamber::meta
