/*
 * Turns contacts with employees into a direct call or an event, and ignores contacts with anything
 * else.
 */
#include "factory/triggers/employee_triggers.h"

#include "factory/employees/employee.h"
#include "platform/physics/contact.h"

namespace clamber::meta {

void WaitTrigger::OnTriggerEnter(const Contact& contact) {
  if (auto* employee = contact.other.gameObject().Find<Employee>()) employee->WaitFreeFactory();
}

void CheckpointTrigger::OnTriggerEnter(const Contact& contact) {
  // Looks up through the parents, so a collider on a child of the employee counts here as well.
  if (auto* employee = contact.other.gameObject().FindInParents<Employee>()) {
    onEmployeeEnterTrigger.Invoke(*employee);
  }
}

void CheckpointTrigger::OnTriggerExit(const Contact& contact) {
  if (auto* employee = contact.other.gameObject().FindInParents<Employee>()) {
    onEmployeeExitTrigger.Invoke(*employee);
  }
}

}  // namespace clamber::meta
