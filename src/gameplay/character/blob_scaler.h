// A springy squash and stretch for a limb's blob: it pulses in the air and flattens against a wall.
#pragma once

#include "platform/scene/game_object.h"

namespace clamber {

enum class BlobState { MidAir, Sticked };

class BlobScaler final : public Component {
 public:
  struct Config {
    Ref<GameObject> transform;  ///< The object whose scale is driven.
    float scaleMult = 1;
    float rig = 10;     ///< Stiffness, per frame.
    float damp = 0.2F;  ///< Damping, per frame.
    float pulseAmp = 1;
    float pulseSpeed = 1;  ///< Radians a second.
    float startScale = 1;
  } config;

  void ContactWall(Vec3 normal);
  void ContactFinish() { Settle(BlobState::Sticked, 1); }
  void FreeToAir() { Settle(BlobState::MidAir, 1); }

 private:
  void OnEnable() override { _padScaleX = config.startScale; }
  void OnUpdate() override;

  void Settle(BlobState state, float normalScale);

  BlobState _state = BlobState::MidAir;
  float _normalScale = 1;
  float _padScaleX = 1;
  float _padScaleSpeed = 0;
};

}  // namespace clamber
