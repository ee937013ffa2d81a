// Poses the creature's model from its rig, after everything else has moved. The rig's two balls
// roll any way they like; the model keeps its head up and its face where it can be read, leans into
// its path, looks along it, and points each hand and foot along its rope.
#pragma once

#include <array>

#include "content/creature/rig.h"
#include "platform/rope/rope.h"

namespace clamber {

class Eyes;

class Posture final : public Component {
 public:
  struct Config {
    CreatureMode mode = CreatureMode::Level;
    CreatureRig rig;
    Ref<GameObject> head;
    Ref<GameObject> torso;
    Ref<Eyes> eyes;
    std::array<Ref<GameObject>, kLimbCount> wrists;  ///< Each one's up is turned along its rope.
  } config;

  /// The rope of a limb as it is drawn: from a shoulder or a hip rather than from the rig's ball.
  [[nodiscard]] Rope::Points LimbPath(int limb) const;

 private:
  void OnStart() override;
  void OnLateUpdate() override;

  void PoseForClimbing();
  void PoseForWalking();
  void AimWrists();

  Vec3 _lastPosition;
  Vec3 _travel;       ///< The smoothed velocity, as a share of a brisk pace.
  Quat _walkHeading;  ///< No turn faces the camera.
};

}  // namespace clamber
