// Darkens each part of the creature as it sinks into a pit, until it is lost from sight. The pit's
// darkness lies behind the walls, which keep its shape, and so behind the near side of whatever
// falls in.
#pragma once

#include <array>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace clamber {

class BodyMover;
class MeshRenderer;
class TubeRenderer;

class PitDarkness final : public Component {
 public:
  struct Config {
    Vec2 size;               ///< Of the pit, about its object's position.
    float darkDepth = 1.5F;  ///< Below the pit's top at which a part is all darkness.
    Color darkness;
  } config;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDisable() override;

  void Remember(const BodyMover& body);
  /// Each part by its own depth; the limbs' ropes by the body's.
  void Show(float bodyDepth);
  void Restore();

  struct Tinted {
    Ref<MeshRenderer> mesh;
    Ref<TubeRenderer> tube;
    std::array<Color, 2> colors;  ///< As they were.
  };
  std::vector<Tinted> _tinted;
  bool _remembered = false;
};

}  // namespace clamber
