// A hint in the level that fades away while the body is inside its trigger, so as not to hide it.
#pragma once

#include "platform/scene/component.h"

namespace clamber {

class CanvasGroup;

class HintTrigger final : public Component {
 public:
  struct Config {
    Ref<CanvasGroup> canvasGroup;
  } config;

  /// Fades between two alphas over `time` seconds.
  Routine SwitchAlfa(float startAlfa, float endAlfa, float time);

 private:
  void OnStep() override { _needAlfa = 1; }
  void OnTriggerStay(const Contact& contact) override;
  void OnUpdate() override;

  float _needAlfa = 1;
};

}  // namespace clamber
