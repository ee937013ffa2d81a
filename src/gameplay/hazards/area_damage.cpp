/*
 * Runs one clock through two phases: a pause that ends in the warning, and an active phase that
 * ends with the damaging collider on. Each change of phase sets the clock back to 0, and warning()
 * and surge() read that same clock.
 */
#include "gameplay/hazards/area_damage.h"

#include "platform/core/time.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"

namespace clamber {
namespace {

constexpr float kFullSignalRate = 100;

}  // namespace

float AreaDamage::warning() const {
  if (!_isPaused) return 0;
  // With a pause of 1 and a signal of 1, a clock of 1.5 gives 0.5.
  return InverseLerp(config.pausePeriod, config.pausePeriod + config.signalPeriod, _time);
}

float AreaDamage::surge() const {
  if (_isPaused) return 0;
  // The comparison comes first, so a damageStartTime of 0 gives 1 and is never divided by.
  return _time >= config.damageStartTime ? 1 : _time / config.damageStartTime;
}

void AreaDamage::OnStart() { Pause(config.startTime); }

void AreaDamage::OnUpdate() {
  if (_isPaused) {
    UpdatePaused();
  } else {
    UpdateActive();
  }
}

void AreaDamage::UpdatePaused() {
  if (_time > config.pausePeriod + config.signalPeriod) {
    config.signalSFX->Stop();
    config.areaSFX->Play();
    _time = 0;
    _isPaused = false;
    return;
  }
  if (_time > config.pausePeriod) {
    if (!config.signalSFX->isPlaying()) config.signalSFX->Play();
    config.signalSFX->SetRate(kFullSignalRate * warning());
  }
  _time += Time::delta();
}

void AreaDamage::UpdateActive() {
  if (_time > config.damagePeriod) {
    Pause(0);
    return;
  }
  if (_time > config.damageStartTime) config.obstacleArea->SetEnabled(true);
  _time += Time::delta();
}

void AreaDamage::Pause(float time) {
  config.obstacleArea->SetEnabled(false);
  config.areaSFX->Stop();
  config.signalSFX->Stop();
  _time = time;
  _isPaused = true;
}

}  // namespace clamber
