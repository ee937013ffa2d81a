/*
 * Runs the configured components and callbacks when the chosen moment comes. The start, enable,
 * update and contact hooks report their moment to ExecuteAt, which calls Execute only if it is the
 * configured one. The two timed moments go through a routine instead, and contacts must first pass
 * a filter on tag and phase.
 */
#include "engine/actions/executor.h"

#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/scene/scene.h"

namespace clamber {

void Executor::Execute() {
  // Each test excludes only the opposite type, so Both passes the two of them. Empty component
  // references are skipped.
  if (config.type != ExecuteType::Events) {
    for (const Ref<ComponentAction>& component : config.components) {
      if (component) component->Invoke();
    }
  }
  if (config.type != ExecuteType::Components) {
    for (const Callback<>& callback : config.action) callback();
  }
  // EveryTime is exempt because its routine has to go on. With any other moment, OnUpdate
  // included, the first run is the last.
  if (config.destroyOnFinished && config.moment != ExecuteMoment::EveryTime) Destroy(*this);
}

void Executor::OnStart() {
  ExecuteAt(ExecuteMoment::OnStarted);
  if (config.moment == ExecuteMoment::AfterTime || config.moment == ExecuteMoment::EveryTime) {
    StartRoutine(WaitAndExecute());
  }
}

Routine Executor::WaitAndExecute() {
  // The wait comes before the run: with a timeValue of 2, EveryTime runs after about 2, 4 and 6
  // seconds, and AfterTime once after 2. The moment is read again after each run.
  do {
    co_await Seconds(config.timeValue);
    Execute();
  } while (config.moment == ExecuteMoment::EveryTime);
}

void Executor::ExecuteAt(ExecuteMoment moment) {
  if (moment == config.moment) Execute();
}

void Executor::OnContact(ExecuteMoment kind, ColliderMoment phase, const Contact& contact) {
  const std::string& tag = contact.other.gameObject().tag();
  // An empty tag and the literal "Untagged" both count as untagged. With an empty colliderTag,
  // those are the only ones that pass.
  const bool passes = tag.empty() || tag == "Untagged" || tag == config.colliderTag;
  if (passes && phase == config.colliderMoment) ExecuteAt(kind);
}

void Executor::OnTriggerEnter(const Contact& contact) {
  OnContact(ExecuteMoment::Trigger, ColliderMoment::Enter, contact);
}
void Executor::OnTriggerStay(const Contact& contact) {
  OnContact(ExecuteMoment::Trigger, ColliderMoment::Stay, contact);
}
void Executor::OnTriggerExit(const Contact& contact) {
  OnContact(ExecuteMoment::Trigger, ColliderMoment::Exit, contact);
}
void Executor::OnCollisionEnter(const Contact& contact) {
  OnContact(ExecuteMoment::Collision, ColliderMoment::Enter, contact);
}
void Executor::OnCollisionStay(const Contact& contact) {
  OnContact(ExecuteMoment::Collision, ColliderMoment::Stay, contact);
}
void Executor::OnCollisionExit(const Contact& contact) {
  OnContact(ExecuteMoment::Collision, ColliderMoment::Exit, contact);
}

}  // namespace clamber
