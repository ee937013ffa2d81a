/*
 * Turns a component's flags into its callbacks and passes its timed work to the run's scheduler.
 * CreateIfDue comes first, since nothing goes live until it has set _created. RefreshLive then
 * compares what the flags add up to with _live, and calls OnEnable or OnDisable only on a
 * difference. Finish closes the cycle for good.
 */
#include "platform/scene/component.h"

#include <array>

#include "platform/core/guarded.h"
#include "platform/core/run.h"
#include "platform/scene/game_object.h"
#include "platform/scene/scheduler.h"
#include "platform/scene/world.h"

namespace clamber {
namespace {

Routine DelayedCall(float seconds, std::function<void()> call) {
  co_await Seconds(seconds, ResumePoint::DelayedCalls);
  call();
}

}  // namespace

void Component::SetEnabled(bool enabled) {
  _enabled = enabled;
  RefreshLive();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // Tasks and delayed calls skip the activity check, as they may outlast deactivation.
  if (_finishing || !_gameObject->activeInHierarchy()) return {};
  _usedScheduler = true;
  return PerRun<Scheduler>().Start(*this, std::move(routine), Scheduler::Kind::Routine);
}

void Component::StopAllRoutines() {
  if (_usedScheduler) PerRun<Scheduler>().StopAll(*this, Scheduler::Kind::Routine);
}

RoutineHandle Component::StartTask(Routine task, CancellationToken token) {
  if (_finishing) return {};
  _usedScheduler = true;
  return PerRun<Scheduler>().Start(*this, std::move(task), Scheduler::Kind::Task, std::move(token));
}

RoutineHandle Component::CallLater(float seconds, std::function<void()> call) {
  if (_finishing) return {};
  _usedScheduler = true;
  return PerRun<Scheduler>().Start(*this, DelayedCall(seconds, std::move(call)),
                                   Scheduler::Kind::DelayedCall);
}

std::string Component::Describe() const { return _gameObject->name() + " (" + typeName() + ")"; }

void Component::Call(void (Component::*callback)()) {
  Guarded(this, [&] { (this->*callback)(); });
}

void Component::Receive(ContactEvent event, const Contact& contact) {
  // The order must match ContactEvent, whose value is the index: CollisionEnter is 3 and picks
  // OnCollisionEnter.
  static constexpr std::array kCallbacks{&Component::OnTriggerEnter,  &Component::OnTriggerStay,
                                         &Component::OnTriggerExit,   &Component::OnCollisionEnter,
                                         &Component::OnCollisionStay, &Component::OnCollisionExit};
  if (_live) Guarded(this, [&] { (this->*kCallbacks[static_cast<int>(event)])(contact); });
}

void Component::CreateIfDue() {
  if (_created || !_wired || _finishing || !_gameObject->activeInHierarchy()) return;
  _created = true;
  Call(&Component::OnCreate);
}

void Component::RefreshLive() {
  const bool live = _created && _enabled && !_finishing && _gameObject->activeInHierarchy();
  if (live == _live) return;
  // Stored before the callback, which may re-enter: SetEnabled(false) inside OnEnable then finds a
  // difference and runs OnDisable at once, nested in it.
  _live = live;
  if (live && !_started && !_startQueued) PerRun<World>().QueueStart(*this);
  Call(live ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
  if (_finishing) return;
  // Set first, so that RefreshLive works out false and OnDisable precedes OnDestroy, and neither
  // callback can start new timed work.
  _finishing = true;
  RefreshLive();
  if (_created) Call(&Component::OnDestroy);
  if (_usedScheduler) PerRun<Scheduler>().Release(*this);
}

}  // namespace clamber
