#include "platform/ui/slider.h"

namespace clamber {

void Slider::SetValue(float value) {
  config.value = Clamp01(value);
  if (!config.fill) return;
  config.fill->config.anchorMax.x = config.value;
  config.fill->gameObject().SetActive(config.value > 0);
}

}  // namespace clamber
