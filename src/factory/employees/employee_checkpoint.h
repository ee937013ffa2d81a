// A gate that lets one employee through at a time. The others queue, each on its own side, and go
// through in the order they came.
#pragma once

#include <deque>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/game_object.h"

namespace clamber::meta {

class CheckpointTrigger;
class Employee;

class EmployeeCheckpoint final : public Component {
 public:
  struct Config {
    Ref<CheckpointTrigger> enterAreaTrigger;  ///< Entering it asks for the gate.
    Ref<CheckpointTrigger> exitAreaTrigger;   ///< Leaving it frees the gate.
    /// Where employees wait on their way in, and after work. Late-comers share the last point.
    std::vector<Ref<GameObject>> enterQueuePoints;
    std::vector<Ref<GameObject>> exitQueuePoints;
  } config;

  /// Missing while the gate is free.
  [[nodiscard]] Ref<Employee> passingEmployee() const { return _passingEmployee; }

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnEnter(Employee& employee);
  void OnExit(Employee& employee);
  void MoveQueue();
  /// Where the one at `index` of the shared queue waits.
  [[nodiscard]] Vec3 QueuePointOf(std::size_t index) const;

  Ref<Employee> _passingEmployee;
  std::deque<Ref<Employee>> _employeesQueue;
  Subscription _enter;
  Subscription _exit;
};

}  // namespace clamber::meta
