// A factory worker. It does one job and goes home: it fetches an item of food, takes it to a
// machine, works there until the job ends, and walks to the exit. Others tell it where to go: the
// EmployeeDistributor, the checkpoint, and the stations that it reaches.
#pragma once

#include "factory/triggers/character_controller.h"
#include "platform/core/event.h"
#include "platform/injection/container.h"

namespace clamber {
class CanvasGroup;
class NavMeshAgent;
}  // namespace clamber

namespace clamber::meta {

class EmployeeDistributor;
class Food;
class IInteractable;

class Employee final : public CharacterController, public Injectable {
 public:
  using Factory = TemplateFactory<Employee>;

  struct Config {
    Ref<GameObject> foodPivotPoint;
    Ref<NavMeshAgent> agent;
    Ref<CanvasGroup> waitFoodCanvasGroup;     ///< The bubble that asks for food.
    Ref<CanvasGroup> waitFactoryCanvasGroup;  ///< The bubble that asks for a free machine.
  } config;

  /// A checkpoint holds it on its way in.
  bool inQueueToEnter = false;
  /// It has been sent to wait for a free machine.
  bool waitForWork = false;

  Event<> onReadyForWork;
  Event<int> onStartWork;  ///< With the id of the working animation.
  Event<> onStopWork;
  Event<> onWaitingFood;
  Event<> onWaitingFreeFactory;
  Event<> onStopWaitingFreeFactory;

  void Construct(Container& container) override;
  void Init(Vec3 position, Quat rotation);

  [[nodiscard]] GameObject& foodPivotPoint() const override { return *config.foodPivotPoint; }
  [[nodiscard]] bool hasFood() const { return static_cast<bool>(_food); }
  [[nodiscard]] bool finishedWork() const { return _finishedWork; }

  /// With `rememberLastDestination` it is a detour, which ResumeMove ends. Without, an employee who
  /// is `inQueueToEnter` only notes the point for later.
  void SetTargetPoint(Vec3 targetPoint, bool rememberLastDestination);
  void ResumeMove();

  /// Walks towards `position`, and uses `interactable` on first touching it. It passes all others.
  void SetInteractable(Ref<IInteractable> interactable, Vec3 position);

  // What the stations tell it.

  void WaitFood();
  void TakeFood(Food& food);
  void WaitFreeFactory();
  void StopWaitFactory();
  /// Gives up its food, walks to `prepareWorkPosition`, and from there steps onto `workingPoint`.
  void SetWorkSpace(Vec3 prepareWorkPosition, GameObject& workingPoint, int workingAnimationID);
  void StopWorking();

 private:
  void OnUpdate() override;
  void OnTriggerEnter(const Contact& contact) override;

  Routine MoveToWorkingPoint();
  void ChangeCanvasAlpha(CanvasGroup& bubble, float targetAlpha);

  Ref<EmployeeDistributor> _distributor;
  Ref<IInteractable> _targetInteractable;
  bool _reachedTarget = false;
  Vec3 _lastDestination;  ///< Zero for none.
  Ref<Food> _food;

  Ref<GameObject> _workingPoint;
  int _workingAnimationID = 0;
  bool _startWorkAfterReachingDestination = false;
  bool _finishedWork = false;
  RoutineHandle _moveToWorkingPoint;
};

}  // namespace clamber::meta
