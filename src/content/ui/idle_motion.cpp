/*
 * Computes the whole pose from the elapsed time on every update, which replaces any local pose set
 * elsewhere.
 */
#include "content/ui/idle_motion.h"

#include "platform/animation/easing.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"

namespace clamber {

void IdleMotion::OnUpdate() {
  _time += Time::realDelta();
  const float wave = Wave(_time, config.period);
  gameObject().SetLocalPosition({config.sway * wave, 0});
  gameObject().SetLocalScale(1 + config.swell * wave);
  // Rock follows the wave back and forth, while spin keeps growing with time.
  gameObject().SetLocalRotation(AngleAxis(config.rock * wave + config.spin * _time, kForward));
}

}  // namespace clamber
