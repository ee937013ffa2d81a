// Makes a hazard timed: it is quiet, then warns, then goes off, and so on for ever. Its damaging
// collider is on only for the later part of the time that it goes off.
#pragma once

#include "platform/scene/component.h"

namespace clamber {

class Collider;
class ParticleSystem;

class AreaDamage final : public Component {
 public:
  /// Times are in seconds.
  struct Config {
    Ref<Collider> obstacleArea;
    Ref<ParticleSystem> areaSFX;    ///< Plays while it goes off.
    Ref<ParticleSystem> signalSFX;  ///< Plays ever harder while it warns.
    float damagePeriod = 1;         ///< How long it goes off.
    float signalPeriod = 1;
    float damageStartTime = 0.5F;  ///< How long it goes off before it damages.
    float pausePeriod = 1;
    float startTime = 0;  ///< How far into the first pause it starts; below 0 for a longer one.
  } config;

  /// Rises from 0 to 1 while it warns, and is 0 at other times.
  [[nodiscard]] float warning() const;
  /// Rises from 0 as it goes off to 1 when it can damage, and is 0 between times.
  [[nodiscard]] float surge() const;

 private:
  void OnStart() override;
  void OnUpdate() override;

  void UpdatePaused();
  void UpdateActive();
  void Pause(float time);

  float _time = 0;
  bool _isPaused = true;
};

}  // namespace clamber
