#include "factory/employees/employee_animation_controller.h"

#include "factory/employees/employee.h"
#include "platform/animation/animator.h"
#include "platform/animation/easing.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/navigation/nav_mesh_agent.h"

namespace clamber::meta {

void EmployeeAnimationController::OnEnable() {
  Employee& employee = *config.employee;
  _subscriptions.push_back(employee.onStartWork.Subscribe(*this, [this](int workingID) {
    config.animator->SetInteger(kWorkingId, workingID);
    config.animator->SetBool(kWorking, true);
  }));

  const auto setOn = [this](Event<>& event, AnimatorId parameter, bool value) {
    _subscriptions.push_back(event.Subscribe(
        *this, [this, parameter, value] { config.animator->SetBool(parameter, value); }));
  };
  setOn(employee.onStopWork, kWorking, false);
  setOn(employee.onWaitingFood, kWaitFood, true);
  setOn(employee.onReadyForWork, kWaitFood, false);
  setOn(employee.onWaitingFreeFactory, kWaitFreeFactory, true);
  setOn(employee.onStopWaitingFreeFactory, kWaitFreeFactory, false);
}

void EmployeeAnimationController::OnStart() {
  _currentIdleTransition = Random::Value();
  _currentTransitionDelay = config.idleTransitionDelay;
}

void EmployeeAnimationController::OnUpdate() {
  const float speed = Length(config.agent->velocity());
  if (speed > 0) {
    // A single frame of movement only restarts the delay.
    if (_currentTransitionDelay >= config.idleTransitionDelay) EnableIdleTransition(false);
    _currentTransitionDelay = config.idleTransitionDelay;
  } else if (!_idleTransitionEnable && _currentTransitionDelay > 0) {
    _currentTransitionDelay -= Time::delta();
  } else {
    EnableIdleTransition(true);
  }

  if (_idleTransitionEnable) {
    _currentIdleTransition += Time::delta() / config.idleTransitionDuration;
    config.animator->SetFloat(kIdleTransition, PingPong(_currentIdleTransition));
  }
  config.animator->SetFloat(kSpeed, speed / config.agent->config.speed);
}

void EmployeeAnimationController::EnableIdleTransition(bool enable) {
  _idleTransitionEnable = enable;
  config.animator->SetBool(kIdleTransitionEnable, enable);
}

}  // namespace clamber::meta
