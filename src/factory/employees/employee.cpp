/*
 * Carries one worker from its first target to the exit, driven by calls from outside, by touches
 * and by its own update. SetInteractable names a target, and OnTriggerEnter uses it on first
 * contact. After SetWorkSpace, OnUpdate waits until the agent has no path left, then
 * MoveToWorkingPoint steps it into place and reports the start. StopWorking undoes this and sends
 * it to the exit, and events tell listeners of the changes.
 */
#include "factory/employees/employee.h"

#include "factory/employees/employee_distributor.h"
#include "factory/food/food.h"
#include "factory/triggers/interactable.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/contact.h"
#include "platform/ui/fade.h"

namespace clamber::meta {
namespace {

constexpr float kStepOnSeconds = 0.25F;
constexpr float kBubbleFadeSeconds = 0.25F;

}  // namespace

void Employee::Construct(Container& container) {
  _distributor = container.Get<EmployeeDistributor>();
}

void Employee::Init(Vec3 position, Quat rotation) {
  config.agent->Warp(position);
  gameObject().SetRotation(rotation);
}

void Employee::SetTargetPoint(Vec3 targetPoint, bool rememberLastDestination) {
  // A detour saves the agent's present destination and then walks to the new point. An employee
  // held in the queue does the reverse: the new point is saved for ResumeMove and the agent is
  // left alone.
  if (rememberLastDestination) {
    _lastDestination = config.agent->destination();
  } else if (inQueueToEnter) {
    _lastDestination = targetPoint;
    return;
  }
  config.agent->SetDestination(targetPoint);
}

void Employee::ResumeMove() {
  if (_lastDestination != Vec3()) config.agent->SetDestination(_lastDestination);
}

void Employee::SetInteractable(Ref<IInteractable> interactable, Vec3 position) {
  _targetInteractable = interactable;
  // Cleared for the new target, or OnTriggerEnter would ignore the touch.
  _reachedTarget = false;
  SetTargetPoint(position, false);
}

void Employee::WaitFood() {
  ChangeCanvasAlpha(*config.waitFoodCanvasGroup, 1);
  onWaitingFood.Invoke();
}

void Employee::TakeFood(Food& food) {
  _food = food;
  food.SetParent(foodPivotPoint());
  ChangeCanvasAlpha(*config.waitFoodCanvasGroup, 0);
  onReadyForWork.Invoke();
}

void Employee::WaitFreeFactory() {
  if (!waitForWork) return;
  ChangeCanvasAlpha(*config.waitFactoryCanvasGroup, 1);
  onWaitingFreeFactory.Invoke();
}

void Employee::StopWaitFactory() {
  ChangeCanvasAlpha(*config.waitFactoryCanvasGroup, 0);
  onStopWaitingFreeFactory.Invoke();
  waitForWork = false;
}

void Employee::SetWorkSpace(Vec3 prepareWorkPosition, GameObject& workingPoint,
                            int workingAnimationID) {
  // The field is emptied before the food goes back to its pool, so hasFood is already false during
  // that call.
  if (const Ref<Food> food = std::exchange(_food, nullptr)) food->ReturnToPool();
  _startWorkAfterReachingDestination = true;
  _workingPoint = workingPoint;
  _workingAnimationID = workingAnimationID;
  SetTargetPoint(prepareWorkPosition, false);
}

void Employee::StopWorking() {
  // A job can end before its employee is in place, who must not start working on the way home.
  _moveToWorkingPoint.Stop();
  _startWorkAfterReachingDestination = false;

  // OnUpdate attached the employee to the working point and stopped the agent; both are undone
  // before the walk to the exit is set.
  gameObject().SetParent(nullptr);
  config.agent->SetStopped(false);
  SetTargetPoint(_distributor->exitPoint().position(), false);
  // A target must be set when the job ends. It is cleared before StopInteract runs, so from then
  // on touching a station does nothing.
  std::exchange(_targetInteractable, nullptr)->StopInteract(*this);
  _finishedWork = true;
  onStopWork.Invoke();
}

void Employee::OnUpdate() {
  if (!_startWorkAfterReachingDestination || config.agent->hasPath()) return;
  // Lowered at once, so the step onto the working point is started a single time per job.
  _startWorkAfterReachingDestination = false;
  gameObject().SetParent(_workingPoint.get());
  config.agent->SetStopped(true);
  _moveToWorkingPoint = StartRoutine(MoveToWorkingPoint());
}

void Employee::OnTriggerEnter(const Contact& contact) {
  // Once only: one who is jostled out of a station and back in must not be served twice.
  if (!_targetInteractable || _reachedTarget) return;
  const auto* touched = contact.other.gameObject().FindInParents<IInteractable>();
  if (touched != _targetInteractable.get()) return;
  _reachedTarget = true;
  _targetInteractable->Interact(*this);
}

Routine Employee::MoveToWorkingPoint() {
  // The start pose is read once, so each step blends from the same place; blending from the
  // current pose would bend the motion.
  const Pose start = gameObject().pose();
  co_await Ramp(kStepOnSeconds, [&](float t) {
    gameObject().SetPose({Lerp(start.position, _workingPoint->position(), t),
                          Lerp(start.rotation, _workingPoint->rotation(), t)});
  });
  onStartWork.Invoke(_workingAnimationID);
}

void Employee::ChangeCanvasAlpha(CanvasGroup& bubble, float targetAlpha) {
  StopAllRoutines();
  StartRoutine(FadeGroup(bubble, targetAlpha, kBubbleFadeSeconds));
}

}  // namespace clamber::meta
