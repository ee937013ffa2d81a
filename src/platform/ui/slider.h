// Shows a value from 0 to 1 as the width of a bar.
#pragma once

#include "platform/ui/rect_transform.h"

namespace clamber {

class Slider final : public Component {
 public:
  struct Config {
    /// Its anchors are stretched over that share of its parent, and it is hidden at 0.
    Ref<RectTransform> fill;
    float value = 0;
  } config;

  [[nodiscard]] float value() const { return config.value; }
  /// Clamps.
  void SetValue(float value);

 private:
  void OnCreate() override { SetValue(config.value); }
};

}  // namespace clamber
