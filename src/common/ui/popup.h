// Eases a widget from a start scale to its rest scale, in real time, each time it is enabled.
#pragma once

#include "platform/scene/component.h"

namespace clamber {

class Popup final : public Component {
 public:
  struct Config {
    Ref<GameObject> rectTransform;  ///< What is scaled; this object if there is none.
    float startScale = 1;
    float needScale = 1;
  } config;

 private:
  void OnEnable() override;
  void OnUpdate() override;
};

}  // namespace clamber
