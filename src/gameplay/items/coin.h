// A coin for show: any limb carries it, and it vanishes at the body without being counted.
#pragma once

#include "platform/scene/scene.h"

namespace clamber {

class BallMover;

class Coin final : public Component {
 public:
  struct Config {
    Template collectFX;
    Vec3 center;  ///< Where the effect appears, from the coin's position.
  } config;

 private:
  void OnTriggerEnter(const Contact& contact) override;

  bool _collected = false;
  Ref<BallMover> _connectedBall;
};

}  // namespace clamber
