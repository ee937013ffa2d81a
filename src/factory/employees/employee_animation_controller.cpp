/*
 * Feeds an animator from two sides. The employee's events, subscribed to while this is enabled,
 * set the working and waiting flags, and OnUpdate turns the agent's velocity into a speed share.
 * Standing still runs down a delay that starts an idle sweep, and walking refills the delay.
 */
#include "factory/employees/employee_animation_controller.h"

#include "factory/employees/employee.h"
#include "platform/animation/animator.h"
#include "platform/animation/easing.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/navigation/nav_mesh_agent.h"

namespace clamber::meta {

void EmployeeAnimationController::OnEnable() {
  const auto on = [this](auto& event, auto handler) {
    _subscriptions.push_back(event.Subscribe(*this, handler));
  };
  Employee& employee = *config.employee;
  on(employee.onStartWork, [this](int workingID) { StartWorking(workingID); });
  on(employee.onStopWork, [this] { StopWorking(); });
  on(employee.onWaitingFood, [this] { StartWaitingFood(); });
  on(employee.onReadyForWork, [this] { StopWaitingFood(); });
  on(employee.onWaitingFreeFactory, [this] { StartWaitingFactory(); });
  on(employee.onStopWaitingFreeFactory, [this] { StopWaitingFactory(); });
}

void EmployeeAnimationController::OnStart() {
  // A random phase to start from, so that employees need not sweep in step.
  _currentIdleTransition = Random::Value();
  _currentTransitionDelay = config.idleTransitionDelay;
}

void EmployeeAnimationController::OnUpdate() {
  const float speed = Length(config.agent->velocity());
  if (speed > 0) {
    // A single frame of movement only restarts the delay.
    if (_currentTransitionDelay >= config.idleTransitionDelay) EnableIdleTransition(false);
    // The next frame's check looks for a full delay. With a delay of 2, the first moving frame
    // after a sweep finds 0 or less and refills it; the second finds 2 and ends the sweep.
    _currentTransitionDelay = config.idleTransitionDelay;
  } else if (!_idleTransitionEnable && _currentTransitionDelay > 0) {
    _currentTransitionDelay -= Time::delta();
  } else {
    EnableIdleTransition(true);
  }

  if (_idleTransitionEnable) {
    // The phase keeps growing and PingPong folds it back. With a duration of 10 it gains 0.1 a
    // second, so from 0 it reaches 0.5 after 5 seconds and 1 after 10.
    _currentIdleTransition += Time::delta() / config.idleTransitionDuration;
    config.animator->SetFloat(kIdleTransition, PingPong(_currentIdleTransition));
  }
  config.animator->SetFloat(kSpeed, speed / config.agent->config.speed);
}

void EmployeeAnimationController::StartWorking(int workingID) {
  // The id goes in before the flag, so it is in place when working turns true.
  config.animator->SetInteger(kWorkingId, workingID);
  Set(kWorking, true);
}

void EmployeeAnimationController::EnableIdleTransition(bool enable) {
  _idleTransitionEnable = enable;
  Set(kIdleTransitionEnable, enable);
}

void EmployeeAnimationController::Set(AnimatorId parameter, bool value) {
  config.animator->SetBool(parameter, value);
}

}  // namespace clamber::meta
