// What the twelve machine designs are written against. All stand on the same kind of bench, with a
// control desk at its front left and a coin chute at its front right; a design adds what stands on
// top, the parts that move, and how they move while the machine works.
#pragma once

#include <string_view>

#include "content/factory/model_part.h"
#include "content/factory/staff/employee_template.h"
#include "platform/animation/animator.h"

namespace clamber {

class MachineModel {
 public:
  /// The height of the bench's top. A design measures from there.
  static constexpr float kDeckHeight = 0.7F;

  /// `name` keeps this machine's meshes apart from the others'.
  MachineModel(GameObject& view, std::string_view name);

  /// All that stands still, on a bench of that colour.
  void Frame(Color bench, const MeshRecipe& recipe);

  /// A moving part with its pivot `at`, on the deck or on another part. Parts of one name share
  /// the first one's mesh.
  GameObject& Mover(std::string_view name, Vec3 at, const MeshRecipe& recipe,
                    GameObject* parent = nullptr);

  /// `pose` gets the seconds since the job began, and finds the movers at rest.
  void Work(WorkStyle style, std::function<void(float)> pose);

  [[nodiscard]] WorkStyle workStyle() const { return _workStyle; }
  [[nodiscard]] Animator& animator() const { return _deck.Get<Animator>(); }

 private:
  GameObject& _deck;
  std::string _name;
  std::vector<Ref<GameObject>> _movers;
  WorkStyle _workStyle = WorkStyle::Buttons;
};

/// Moves a part from its rest pose.
inline void Shift(GameObject& part, Vec3 offset) {
  part.SetLocalPosition(part.localPosition() + offset);
}

}  // namespace clamber
