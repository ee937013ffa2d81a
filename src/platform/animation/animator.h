// A state machine that poses a model. The game sets parameters; the transitions read them to pick
// the state, and the state is a function of its own time that moves the model's parts.
//
//     lid.Add<Animator>({
//         .parts = {hinge},
//         .states = {{"shut"}, {"flap", [hinge](const Animator&, float time) {...}, 0.4F}},
//         .transitions = {{.to = "flap", .when = OnTrigger("open")},
//                         {.from = "flap", .to = "shut", .when = OnFinished()}},
//     });
#pragma once

#include <functional>
#include <limits>
#include <vector>

#include "platform/animation/animator_id.h"
#include "platform/scene/game_object.h"

namespace clamber {

class Animator final : public Component {
 public:
  using Condition = std::function<bool(const Animator&)>;

  struct State {
    AnimatorId name;
    /// `time` is in seconds since the state was entered. Empty for the rest pose.
    std::function<void(const Animator&, float time)> pose;
    /// After this many seconds the state is finished, and holds its last pose at no cost.
    float length = std::numeric_limits<float>::infinity();
  };

  struct Transition {
    AnimatorId from;  ///< Leave it out for any state; only a trigger then restarts `to` itself.
    AnimatorId to;
    Condition when;
    float blend = 0.15F;  ///< Seconds over which `parts` move from where they were.
  };

  struct Config {
    /// What the states move. Each goes back to the local pose and scale it was created with
    /// before a state poses it, so a state sets only what it needs and may add to the rest pose.
    std::vector<Ref<GameObject>> parts;
    std::vector<State> states;            ///< It starts in the first, each time it is enabled.
    std::vector<Transition> transitions;  ///< The first that applies is taken, one a frame.
  } config;

  /// Application's call: moves all live animators on by one frame.
  static void UpdateAll();

  // A parameter that was never set reads as 0 or false.
  void SetFloat(AnimatorId name, float value);
  void SetInteger(AnimatorId name, int value) { SetFloat(name, static_cast<float>(value)); }
  void SetBool(AnimatorId name, bool value) { SetFloat(name, value ? 1 : 0); }
  [[nodiscard]] float GetFloat(AnimatorId name) const;
  [[nodiscard]] int GetInteger(AnimatorId name) const { return static_cast<int>(GetFloat(name)); }
  [[nodiscard]] bool GetBool(AnimatorId name) const { return GetFloat(name) != 0; }

  /// A trigger lasts until the animator's next update. One that no transition wants by then is
  /// dropped, so it cannot fire much later; of several, the last that some transition wants wins.
  void SetTrigger(AnimatorId name) { _triggers.push_back(name); }
  /// For conditions: whether the transitions are being asked about this trigger.
  [[nodiscard]] bool IsTriggered(AnimatorId name) const { return _askedTrigger == name; }

  /// Enters a state from its start, without blending. An unknown name raises ArgumentError.
  void Play(AnimatorId state);

  [[nodiscard]] AnimatorId state() const;
  [[nodiscard]] bool finished() const;

 private:
  struct Parameter {
    AnimatorId name;
    float value;
  };

  struct PartPose {
    Vec3 position;
    Quat rotation;
    Vec3 scale;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void Update();
  void FollowTransitions();
  bool TakeTransition();
  void Enter(AnimatorId state, float blend);
  void ApplyPose();
  void CaptureParts(std::vector<PartPose>& poses) const;

  std::vector<Parameter> _parameters;
  std::vector<AnimatorId> _triggers;
  AnimatorId _askedTrigger;

  std::size_t _state = 0;
  float _time = 0;
  float _blend = 0;
  bool _settled = false;  ///< The pose cannot change until another state is entered.
  bool _listed = false;
  std::vector<PartPose> _rest;
  std::vector<PartPose> _blendFrom;
};

// The usual conditions of a transition.
Animator::Condition OnTrigger(AnimatorId trigger);
Animator::Condition OnBool(AnimatorId parameter, bool value = true);
Animator::Condition OnFinished();

}  // namespace clamber
