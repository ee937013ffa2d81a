/*
 * Registers each Lighting while it is enabled, so that current() can answer the newest one's
 * config, or fixed defaults when there is none.
 */
#include "platform/render/lighting.h"

#include "platform/render/newest_live.h"

namespace clamber {

const Lighting::Config& Lighting::current() {
  static const Config kDefaults;
  const Ref<Lighting> newest = NewestLive<Lighting>::Get();
  return newest ? newest->config : kDefaults;
}

void Lighting::OnEnable() { NewestLive<Lighting>::Add(*this); }

void Lighting::OnDisable() { NewestLive<Lighting>::Remove(*this); }

}  // namespace clamber
