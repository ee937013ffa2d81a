#include "content/level/objects/timing.h"

#include "content/level/level_object.h"

namespace clamber {

AreaDamage::Config ReadTiming(LevelObject& source) {
  constexpr float kSurgeSeconds = 0.25F;
  AreaDamage::Config timing{.damagePeriod = source.Number("active", 1.25F, 0.5F, 60),
                            .signalPeriod = source.Number("warning", 1, 0.25F, 60),
                            .damageStartTime = kSurgeSeconds,
                            .pausePeriod = source.Number("pause", 2.5F, 0.1F, 60)};

  // It cannot start in the middle of going off, so it waits that much longer instead.
  const float untilOff = timing.pausePeriod + timing.signalPeriod;
  const float cycle = untilOff + timing.damagePeriod;
  const float elapsed = source.Number("phase", 0, 0, 1) * cycle;
  timing.startTime = elapsed <= untilOff ? elapsed : elapsed - cycle;
  return timing;
}

}  // namespace clamber
