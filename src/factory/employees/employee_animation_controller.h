// Tells an employee's animator what the employee is doing and how fast it walks. One that has stood
// still for a while starts to fidget.
#pragma once

#include <vector>

#include "platform/animation/animator_id.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace clamber {
class Animator;
class NavMeshAgent;
}  // namespace clamber

namespace clamber::meta {

class Employee;

class EmployeeAnimationController final : public Component {
 public:
  static constexpr AnimatorId kSpeed = "speed";  ///< A share of the agent's full speed.
  static constexpr AnimatorId kIdleTransition = "idle_transition";  ///< Sweeps 0 to 1 and back.
  static constexpr AnimatorId kIdleTransitionEnable = "idle_transition_enable";
  static constexpr AnimatorId kWorking = "working";
  static constexpr AnimatorId kWorkingId = "working_id";
  static constexpr AnimatorId kWaitFood = "wait_food";
  static constexpr AnimatorId kWaitFreeFactory = "wait_free_factory";

  struct Config {
    Ref<Animator> animator;
    Ref<Employee> employee;
    Ref<NavMeshAgent> agent;
    float idleTransitionDuration = 10;  ///< Seconds that one sweep takes.
    float idleTransitionDelay = 2;      ///< Seconds of standing before it starts.
  } config;

 private:
  void OnEnable() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDisable() override { _subscriptions.clear(); }

  void StartWorking(int workingID);
  void StopWorking() { Set(kWorking, false); }
  void StartWaitingFood() { Set(kWaitFood, true); }
  void StopWaitingFood() { Set(kWaitFood, false); }
  void StartWaitingFactory() { Set(kWaitFreeFactory, true); }
  void StopWaitingFactory() { Set(kWaitFreeFactory, false); }
  void EnableIdleTransition(bool enable);
  void Set(AnimatorId parameter, bool value);

  std::vector<Subscription> _subscriptions;
  bool _idleTransitionEnable = false;
  float _currentIdleTransition = 0;
  float _currentTransitionDelay = 0;
};

}  // namespace clamber::meta
