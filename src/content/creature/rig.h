// The creature without its looks: two balls for a body, four limbs on ropes, and the components
// that move them. Every skin shares it, so every skin climbs alike.
//
// The root stays where it was spawned while the parts move. A planted limb is a child of its wall.
// The face belongs on the head's −z side: in a level the head never turns, so that side is towards
// the camera; in the factory the body turns it to where the creature walks.
#pragma once

#include <array>

#include "gameplay/character/body_mover.h"

namespace clamber {

class Rope;

enum class CreatureMode {
  Level,    ///< Climbs in the plane z = 0, and starts with its head towards the root's up.
  Factory,  ///< Walks on floors, and starts with its head towards the root's forward.
};

struct CreatureRig {
  static constexpr float kBodyRadius = 0.5F;
  static constexpr float kBodyLength = 1;  ///< Between the centres of head and rear.
  static constexpr float kLimbRadius = 0.3F;

  struct Limb {
    /// Its `config.visual` is an empty child, scaled for a mesh one unit across.
    Ref<BallMover> ball;
    Ref<Rope> rope;
  };

  /// Whoever dresses the rig must give it `config.animator`, and may give it the effects.
  Ref<BodyMover> body;
  Ref<GameObject> head;
  Ref<GameObject> rear;
  std::array<Limb, kLimbCount> limbs;  ///< Right hand, left hand, right foot, left foot.
};

/// For a template: `root` is the object being built.
CreatureRig AddCreatureRig(GameObject& root, CreatureMode mode);

}  // namespace clamber
