/*
 * Spawns employees at intervals and passes them on one at a time, first to the food and then to a
 * machine. _employeeWaitingFood and _employeeWaitingFreeFactory hold one employee each, and while
 * either is set newcomers stand in _checkpointQueue. Once an employee reports ready, it goes to a
 * random free machine or, if there is none, to a waiting point until AddProductionFactory brings
 * one. Sending an employee to work also calls up the next in line.
 */
#include "factory/employees/employee_distributor.h"

#include "factory/production/production_factory.h"
#include "platform/core/log.h"
#include "platform/core/random.h"

namespace clamber::meta {

void EmployeeDistributor::Construct(Container& container) {
  _employeeFactory = container.Get<Employee::Factory>();
}

Employee& EmployeeDistributor::SpawnInPoint(Vec3 point, Quat rotation) {
  Employee& employee = _employeeFactory->Create(config.employeePrefab, point);
  employee.Init(point, rotation);
  return employee;
}

void EmployeeDistributor::AddProductionFactory(ProductionFactory& factory) {
  // A machine handed straight to a waiting employee never enters the free list, so nobody else can
  // be sent to it.
  if (const Ref<Employee> parked = std::exchange(_employeeWaitingFreeFactory, nullptr)) {
    parked->StopWaitFactory();
    SendEmployeeToWork(*parked, factory);
  } else {
    _freeProductionFactories.emplace_back(factory);
  }
}

void EmployeeDistributor::OnStart() { StartRoutine(SpawnEmployees()); }

Routine EmployeeDistributor::SpawnEmployees() {
  for (;;) {
    // With the line full, this round spawns nobody and the next try comes after the interval.
    if (_checkpointQueue.size() < config.checkpointPoints.size()) {
      Employee& employee =
          SpawnInPoint(config.spawnPoint->position(), config.spawnPoint->rotation());
      if (_employeeWaitingFreeFactory || _employeeWaitingFood) {
        _checkpointQueue.emplace_back(employee);
        SendToPlaceInLine(_checkpointQueue.size() - 1);
      } else {
        StartTask(SendEmployeeToGetFood(employee));
        co_await NextFrame();
      }
    }
    co_await Seconds(config.employeeSpawnInterval);
  }
}

Routine EmployeeDistributor::SendEmployeeToGetFood(Ref<Employee> employee) {
  // Taken before the delay, so the spawner already puts newcomers in line while this employee has
  // yet to set off.
  _employeeWaitingFood = employee;
  _readyForWork =
      employee->onReadyForWork.Subscribe(*this, [this] { StartTask(OnEmployeeReadyForWork()); });
  try {
    co_await Seconds(config.moveQueueDelay);
    employee->SetInteractable(config.foodDistributor, config.foodDistributorPoint->position());
  } catch (const OperationCancelled& cancelled) {
    Log::Info("Send employee to get food {}", cancelled.what());
  }
}

Routine EmployeeDistributor::OnEmployeeReadyForWork() {
  _readyForWork.Reset();
  try {
    co_await Seconds(config.sendToWorkDelay);
  } catch (const OperationCancelled& cancelled) {
    Log::Info("Employee ready for work {}", cancelled.what());
    co_return;
  }

  // The slot is held through the delay above and emptied only here, so until then newcomers go on
  // lining up.
  Employee& employee = *std::exchange(_employeeWaitingFood, nullptr);
  if (_freeProductionFactories.empty()) {
    _employeeWaitingFreeFactory = employee;
    employee.SetTargetPoint(config.waitingFreeFactoryPoint->position(), false);
    // Without this flag WaitFreeFactory returns at once and shows no bubble.
    employee.waitForWork = true;
    co_return;
  }
  const auto chosen = _freeProductionFactories.begin() +
                      Random::Range(0, static_cast<int>(_freeProductionFactories.size()));
  // The machine is fetched before the erase, which invalidates the iterator.
  ProductionFactory& factory = **chosen;
  _freeProductionFactories.erase(chosen);
  SendEmployeeToWork(employee, factory);
}

void EmployeeDistributor::SendEmployeeToWork(Employee& employee, ProductionFactory& factory) {
  employee.SetInteractable(factory, factory.gameObject().position());
  if (!_checkpointQueue.empty()) StartTask(MoveQueue());
}

Routine EmployeeDistributor::MoveQueue() {
  const Ref<Employee> front = _checkpointQueue.front();
  _checkpointQueue.pop_front();
  const RoutineHandle sending = StartTask(SendEmployeeToGetFood(front));
  try {
    // The others close up only when the sending routine has ended, which is after its delay and
    // after the front employee was given its target.
    co_await Until([&sending] { return !sending.running(); });
    for (std::size_t place = 0; place < _checkpointQueue.size(); ++place) SendToPlaceInLine(place);
  } catch (const OperationCancelled& cancelled) {
    Log::Info("Move employee queue {}", cancelled.what());
  }
}

void EmployeeDistributor::SendToPlaceInLine(std::size_t place) {
  // Place 0 stands at the first point, place 1 at the second. The spawner adds to the line only
  // while it is shorter than the list of points, which keeps the index in range.
  _checkpointQueue[place]->SetTargetPoint(config.checkpointPoints[place]->position(), false);
}

}  // namespace clamber::meta
