// The dispatcher of the employees. It hires them into a line and moves them on strictly one at a
// time: to the food distributor, and from there to a free machine or, if there is none, to the
// waiting point. While one is being served or is waiting, the line stands still.
#pragma once

#include <deque>
#include <vector>

#include "factory/employees/employee.h"

namespace clamber::meta {

class ProductionFactory;

class EmployeeDistributor final : public Component, public Injectable {
 public:
  struct Config {
    float employeeSpawnInterval = 2;  ///< Seconds.
    float moveQueueDelay = 1;         ///< Seconds before the next in line starts for its food.
    float sendToWorkDelay = 1;        ///< Seconds between getting food and being sent on.
    Template employeePrefab;
    Ref<IInteractable> foodDistributor;
    Ref<GameObject> spawnPoint;
    std::vector<Ref<GameObject>> checkpointPoints;  ///< The places of the line, front first.
    Ref<GameObject> foodDistributorPoint;
    Ref<GameObject> waitingFreeFactoryPoint;
    Ref<GameObject> exitPoint;
  } config;

  void Construct(Container& container) override;

  [[nodiscard]] GameObject& exitPoint() const { return *config.exitPoint; }

  Employee& SpawnInPoint(Vec3 point, Quat rotation);

  /// A machine has become free.
  void AddProductionFactory(ProductionFactory& factory);

 private:
  void OnStart() override;

  Routine SpawnEmployees();
  Routine SendEmployeeToGetFood(Ref<Employee> employee);
  Routine OnEmployeeReadyForWork();
  /// That makes room for the next in line.
  void SendEmployeeToWork(Employee& employee, ProductionFactory& factory);
  Routine MoveQueue();
  void SendToPlaceInLine(std::size_t place);

  Ref<Employee::Factory> _employeeFactory;
  std::deque<Ref<Employee>> _checkpointQueue;  ///< The line.
  Ref<Employee> _employeeWaitingFood;
  Ref<Employee> _employeeWaitingFreeFactory;
  Subscription _readyForWork;
  std::vector<Ref<ProductionFactory>> _freeProductionFactories;
};

}  // namespace clamber::meta
