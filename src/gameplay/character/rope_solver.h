// Watches the rope of one limb: how far it is stretched, whether that has lasted long enough to
// tear the limb off its wall, and whether rope and limb pull on each other.
#pragma once

#include "platform/scene/game_object.h"

namespace clamber {

class BallMover;
class Rope;

class RopeSolver final : public Component {
 public:
  struct Config {
    Ref<Rope> rope;
    Ref<GameObject> startTarget;  ///< The point on the body.
    Ref<GameObject> endTarget;    ///< The limb.
    float maxRopeLength = 6;      ///< The length at which the stretch is 1.
    float rigid = 10;             ///< Tension per unit of stretch.
    float breakPeriod = 0.25F;    ///< Seconds of overstretch that tear the limb off.
  } config;

  [[nodiscard]] Rope& rope() const { return *config.rope; }
  [[nodiscard]] BallMover& ball() const { return *_endBall; }

  /// 0 at the rest length, 1 at `maxRopeLength`, as of the last physics step.
  [[nodiscard]] float ropeStretch() const { return _ropeStretch; }
  [[nodiscard]] float tension() const { return _ropeStretch * config.rigid; }

  [[nodiscard]] Vec3 GetRopeDirection() const;
  [[nodiscard]] float GetRopeTension() const;
  [[nodiscard]] int FindClosestRopeParticle(Vec3 position) const;

 private:
  void OnStart() override;
  void OnStep() override;

  Ref<BallMover> _endBall;
  float _minRopeLength = 1;
  float _maxTension = 1;
  float _ropeStretch = 0;
  float _breakTime = 0;
};

}  // namespace clamber
