// A piece of behaviour on a scene object. Override the callbacks it needs; the rest cost nothing.
//
// What a designer would set goes in a public `struct Config {...} config;`, which
// GameObject::Add fills before any callback runs. Constructors do nothing: OnCreate is the place.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/ref.h"
#include "platform/scene/routine.h"

namespace clamber {

class GameObject;
struct Contact;

/// The callbacks that run again and again.
enum class Tick : std::uint8_t { Step, Update, LateUpdate };

enum class ContactEvent : std::uint8_t {
  TriggerEnter,
  TriggerStay,
  TriggerExit,
  CollisionEnter,
  CollisionStay,
  CollisionExit,
};

class Component : public Object {
 public:
  [[nodiscard]] GameObject& gameObject() const { return *_gameObject; }

  [[nodiscard]] bool enabled() const { return _enabled; }
  void SetEnabled(bool enabled);

  /// Between OnEnable and OnDisable: enabled, on an object that is active in the hierarchy.
  [[nodiscard]] bool isLive() const { return _live; }

  /// Within a phase, lower orders are called first, and equal ones in order of creation.
  [[nodiscard]] virtual int executionOrder() const { return 0; }

  /// Runs `routine` up to its first wait. It ends when this component's object is deactivated or
  /// destroyed; on an inactive object it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  /// Like a routine, but it outlasts deactivation. When `token` is cancelled or this component is
  /// destroyed, its wait throws OperationCancelled.
  RoutineHandle StartTask(Routine task, CancellationToken token = {});

  /// Calls `call` after `seconds` of game time, unless this component is destroyed first.
  RoutineHandle CallLater(float seconds, std::function<void()> call);

  [[nodiscard]] std::string Describe() const override;

 private:
  friend class GameObject;
  friend class World;

  /// When the object first becomes active, even if this component is disabled. The whole template
  /// or scene is wired by then, and all of it is created before any of it is enabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first step or update.
  virtual void OnStart() {}
  /// Before each physics step.
  virtual void OnStep() { Skip(Tick::Step); }
  virtual void OnUpdate() { Skip(Tick::Update); }
  virtual void OnLateUpdate() { Skip(Tick::LateUpdate); }
  virtual void OnDisable() {}
  /// Only if OnCreate has run.
  virtual void OnDestroy() {}

  virtual void OnTriggerEnter(const Contact&) {}
  virtual void OnTriggerStay(const Contact&) {}
  virtual void OnTriggerExit(const Contact&) {}
  virtual void OnCollisionEnter(const Contact&) {}
  virtual void OnCollisionStay(const Contact&) {}
  virtual void OnCollisionExit(const Contact&) {}

  /// For mirrors of the scene, such as physics: the world pose changed for the first time since it
  /// was last read. Only take note here; do not read or change any pose.
  virtual void OnMoved() {}
  /// The object or one of its ancestors has another parent.
  virtual void OnParentChanged() {}

  /// A tick that is not overridden takes itself off the list at its first call.
  void Skip(Tick tick) { _skippedTicks |= 1U << static_cast<int>(tick); }
  [[nodiscard]] bool Skips(Tick tick) const {
    return (_skippedTicks & 1U << static_cast<int>(tick)) != 0;
  }

  void Call(void (Component::*callback)());
  void Receive(ContactEvent event, const Contact& contact);
  void CreateIfDue();
  void RefreshLive();
  void Finish();

  GameObject* _gameObject = nullptr;
  std::uint64_t _creationOrder = 0;
  std::uint8_t _skippedTicks = 0;
  bool _enabled = true;
  bool _wired = false;  ///< Its template or scene is completely built.
  bool _created = false;
  bool _live = false;
  bool _startQueued = false;
  bool _started = false;
  bool _finishing = false;
  bool _usedScheduler = false;
};

}  // namespace clamber
