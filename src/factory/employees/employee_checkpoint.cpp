/*
 * Keeps one passing employee and a single queue shared by both directions. Entering the first area
 * claims a free gate or joins the queue. When the passing employee leaves the second area, the
 * gate goes to the front of the queue, who resumes its walk while the others move up.
 */
#include "factory/employees/employee_checkpoint.h"

#include <algorithm>

#include "factory/employees/employee.h"
#include "factory/triggers/employee_triggers.h"

namespace clamber::meta {

void EmployeeCheckpoint::OnEnable() {
  _enter = config.enterAreaTrigger->onEmployeeEnterTrigger.Subscribe(
      *this, [this](Employee& employee) { OnEnter(employee); });
  _exit = config.exitAreaTrigger->onEmployeeExitTrigger.Subscribe(
      *this, [this](Employee& employee) { OnExit(employee); });
}

void EmployeeCheckpoint::OnDisable() {
  _enter.Reset();
  _exit.Reset();
}

void EmployeeCheckpoint::OnEnter(Employee& employee) {
  if (!_passingEmployee) _passingEmployee = employee;
  // One who is called up from the queue may enter again, and would wait for itself for ever.
  if (_passingEmployee == employee) return;
  if (std::ranges::count(_employeesQueue, Ref<Employee>(employee)) > 0) return;

  _employeesQueue.emplace_back(employee);
  // QueuePointOf reads the queue, so the employee must already be in it. Passing true saves the
  // destination it was walking to, which ResumeMove needs later.
  employee.SetTargetPoint(QueuePointOf(_employeesQueue.size() - 1), true);
  employee.inQueueToEnter = !employee.finishedWork();
}

void EmployeeCheckpoint::OnExit(Employee& employee) {
  // Others may leave the area too, but only the one who holds the gate can free it.
  if (_passingEmployee != employee) return;
  _passingEmployee = nullptr;
  if (_employeesQueue.empty()) return;

  _passingEmployee = _employeesQueue.front();
  _employeesQueue.pop_front();
  _passingEmployee->inQueueToEnter = false;
  _passingEmployee->ResumeMove();
  MoveQueue();
}

void EmployeeCheckpoint::MoveQueue() {
  for (std::size_t i = 0; i < _employeesQueue.size(); ++i) {
    Employee& employee = *_employeesQueue[i];
    // Lifted for the moment, or the point would replace the destination it is to resume.
    employee.inQueueToEnter = false;
    employee.SetTargetPoint(QueuePointOf(i), false);
    employee.inQueueToEnter = !employee.finishedWork();
  }
}

Vec3 EmployeeCheckpoint::QueuePointOf(std::size_t index) const {
  const bool leaving = _employeesQueue[index]->finishedWork();
  // Only those on the same side count. In a queue of entering, leaving, entering, the third has
  // one ahead of it and gets the second entry point.
  std::size_t ahead = 0;
  for (std::size_t i = 0; i < index; ++i) {
    if (_employeesQueue[i]->finishedWork() == leaving) ++ahead;
  }
  const auto& points = leaving ? config.exitQueuePoints : config.enterQueuePoints;
  // With three points, one who has five ahead still gets the last, at index 2. A side without
  // points makes at() throw.
  return points.at(std::min(ahead, points.size() - 1))->position();
}

}  // namespace clamber::meta
