// Runs actions and callbacks at a chosen moment, so that a template can wire simple behaviour
// without a component of its own: "fail the level when the player touches this".
#pragma once

#include <string>
#include <vector>

#include "engine/actions/component_action.h"
#include "platform/core/callback.h"

namespace clamber {

enum class ExecuteType { Components, Events, Both };

enum class ExecuteMoment {
  OnCalled,  ///< Only when someone calls Execute.
  OnStarted,
  OnEnable,
  OnUpdate,
  AfterTime,
  EveryTime,
  Trigger,
  Collision,
};

enum class ColliderMoment { Enter, Stay, Exit };

class Executor : public Component {
 public:
  struct Config {
    ExecuteType type = ExecuteType::Events;
    ExecuteMoment moment = ExecuteMoment::OnStarted;
    std::vector<Callback<>> action;
    std::vector<Ref<ComponentAction>> components;
    float timeValue = 2;      ///< Seconds, for AfterTime and EveryTime.
    std::string colliderTag;  ///< Besides this tag, untagged colliders always count.
    ColliderMoment colliderMoment = ColliderMoment::Enter;
    bool destroyOnFinished = false;  ///< Removes this component, not its object, after a run.
  } config;

  /// The components first, then the callbacks. An error in a component ends the run.
  virtual void Execute();

 private:
  void OnEnable() override { ExecuteAt(ExecuteMoment::OnEnable); }
  void OnStart() override;
  void OnUpdate() override { ExecuteAt(ExecuteMoment::OnUpdate); }

  void OnTriggerEnter(const Contact& contact) override;
  void OnTriggerStay(const Contact& contact) override;
  void OnTriggerExit(const Contact& contact) override;
  void OnCollisionEnter(const Contact& contact) override;
  void OnCollisionStay(const Contact& contact) override;
  void OnCollisionExit(const Contact& contact) override;

  void ExecuteAt(ExecuteMoment moment);
  void OnContact(ExecuteMoment kind, ColliderMoment phase, const Contact& contact);
  Routine WaitAndExecute();
};

}  // namespace clamber
