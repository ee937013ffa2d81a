/*
 * Moves the state machines on once a frame. UpdateAll walks the run's list, which an animator
 * joins when it is first enabled. Its Update lets the transitions pick a state, adds the frame's
 * time and poses the parts in layers: the rest pose, then the state's own function, then a blend
 * from where the parts stood on entry. Captured poses match `config.parts` by index, so that list
 * has to keep its order and length after creation.
 */
#include "platform/animation/animator.h"

#include <algorithm>

#include "platform/core/guarded.h"
#include "platform/core/run.h"
#include "platform/core/time.h"

namespace clamber {
namespace {

struct Animators {
  std::vector<Ref<Animator>> all;
};

}  // namespace

void Animator::UpdateAll() {
  auto& all = PerRun<Animators>().all;
  // By index, since a pose may enable other animators.
  for (std::size_t i = 0; i < all.size(); ++i) {
    // A plain pointer is taken out because the vector may reallocate while the animator runs. One
    // appended meanwhile is still updated in this pass.
    Animator* animator = all[i].get();
    if (animator && animator->isLive()) Guarded(animator, [animator] { animator->Update(); });
  }
  // Erasing waits until the loop is over, since it shifts the indices. Disabled animators stay
  // listed.
  std::erase(all, nullptr);
}

void Animator::SetFloat(AnimatorId name, float value) {
  for (Parameter& parameter : _parameters) {
    if (parameter.name != name) continue;
    parameter.value = value;
    return;
  }
  _parameters.push_back({name, value});
}

float Animator::GetFloat(AnimatorId name) const {
  for (const Parameter& parameter : _parameters) {
    if (parameter.name == name) return parameter.value;
  }
  return 0;
}

void Animator::Play(AnimatorId state) { Enter(state, 0); }

AnimatorId Animator::state() const {
  return config.states.empty() ? AnimatorId() : config.states[_state].name;
}

// A length of 0 is finished as soon as the state is entered, and the default infinite length never
// is.
bool Animator::finished() const {
  return !config.states.empty() && _time >= config.states[_state].length;
}

void Animator::OnCreate() {
  CaptureParts(_rest);
  // So that play itself never allocates.
  constexpr std::size_t kUsualTriggers = 8;
  _triggers.reserve(kUsualTriggers);
  _blendFrom.reserve(_rest.size());
}

void Animator::OnEnable() {
  // Listing it again on a later enabling would update it twice a frame.
  if (!std::exchange(_listed, true)) PerRun<Animators>().all.emplace_back(*this);
}

// Parameters keep their values. The parts stay as they are until the first update after the next
// enabling poses them.
void Animator::OnDisable() {
  _triggers.clear();
  if (!config.states.empty()) Enter(config.states.front().name, 0);
}

void Animator::Update() {
  // Comes before the settled check, because a state whose pose no longer changes must still be
  // left when a condition holds.
  FollowTransitions();
  if (_settled || config.states.empty()) return;
  _time += Time::delta();
  // A blend can outlast its state: with a length of 0.1 and a blend of 0.15, posing goes on until
  // 0.15. The flag only stops the next update, so the final pose is still applied below.
  _settled = _time >= _blend && (finished() || !config.states[_state].pose);
  ApplyPose();
}

void Animator::FollowTransitions() {
  bool taken = false;
  // The newest trigger is asked about first. Once one has led to a transition, the older ones are
  // only popped. If none has, a last pass without a trigger serves the conditions on parameters
  // and time.
  for (; !_triggers.empty(); _triggers.pop_back()) {
    _askedTrigger = _triggers.back();
    taken = taken || TakeTransition();
  }
  _askedTrigger = {};
  if (!taken) TakeTransition();
}

bool Animator::TakeTransition() {
  for (const Transition& transition : config.transitions) {
    const bool fromAny = transition.from == AnimatorId();
    if ((!fromAny && transition.from != state()) || !transition.when(*this)) continue;
    // One that holds without the trigger is no answer to it.
    const AnimatorId trigger = std::exchange(_askedTrigger, {});
    // The condition is asked again with the trigger hidden. A transition from any state to "flap"
    // on a bool that stays true would otherwise re-enter "flap" in every update and hold its time
    // near 0.
    const bool holdsAnyway = transition.when(*this);
    _askedTrigger = trigger;
    if (holdsAnyway && (trigger != AnimatorId() || (fromAny && transition.to == state()))) continue;
    Enter(transition.to, transition.blend);
    return true;
  }
  return false;
}

void Animator::Enter(AnimatorId state, float blend) {
  const auto found = std::find_if(config.states.begin(), config.states.end(),
                                  [state](const State& each) { return each.name == state; });
  // Thrown before anything is changed, so an unknown name leaves the present state running.
  if (found == config.states.end()) throw ArgumentError("The animator has no such state");
  _state = found - config.states.begin();
  _time = 0;
  _blend = blend;
  _settled = false;
  // Captures the parts as they stand, even halfway through another blend, so an interrupted blend
  // goes on without a jump.
  if (blend > 0) CaptureParts(_blendFrom);
}

void Animator::ApplyPose() {
  const auto place = [](GameObject& part, const PartPose& pose) {
    part.SetLocalPosition(pose.position);
    part.SetLocalRotation(pose.rotation);
    part.SetLocalScale(pose.scale);
  };
  for (std::size_t i = 0; i < _rest.size(); ++i) {
    if (config.parts[i]) place(*config.parts[i], _rest[i]);
  }

  const State& state = config.states[_state];
  // The clamp makes the last pose exact: at 0.43 seconds a state of length 0.4 is posed at 0.4.
  if (state.pose) state.pose(*this, std::min(_time, state.length));

  if (_time >= _blend) return;
  // A blend of 0 has returned above, so this does not divide by zero.
  const float t = SmoothStep(_time / _blend);
  for (std::size_t i = 0; i < _blendFrom.size(); ++i) {
    GameObject* part = config.parts[i].get();
    if (part == nullptr) continue;
    const PartPose& from = _blendFrom[i];
    place(*part,
          {Lerp(from.position, part->localPosition(), t),
           Lerp(from.rotation, part->localRotation(), t), Lerp(from.scale, part->localScale(), t)});
  }
}

void Animator::CaptureParts(std::vector<PartPose>& poses) const {
  poses.clear();
  for (const auto& part : config.parts) {
    // A missing part still gets an entry, or the later poses would shift to the wrong parts.
    poses.push_back(part
                        ? PartPose{part->localPosition(), part->localRotation(), part->localScale()}
                        : PartPose{});
  }
}

Animator::Condition OnTrigger(AnimatorId trigger) {
  return [trigger](const Animator& animator) { return animator.IsTriggered(trigger); };
}

Animator::Condition OnBool(AnimatorId parameter, bool value) {
  return [=](const Animator& animator) { return animator.GetBool(parameter) == value; };
}

Animator::Condition OnFinished() {
  return [](const Animator& animator) { return animator.finished(); };
}

}  // namespace clamber
