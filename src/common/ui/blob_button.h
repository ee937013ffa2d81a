// The game's button. Its scale hangs on a damped spring: it swells under the finger, bounces when
// told to jump, and can pulse while idle. Its object needs a RectTransform and a graphic.
#pragma once

#include <optional>

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_handler.h"

namespace clamber {

class BlobButton final : public Component, public IPointerHandler {
 public:
  struct Config {
    float longPressTime = 1;  ///< Seconds.
    bool enableInputs = true;
    float rigidity = 15;  ///< Like the damping, it acts once a frame, however long that is.
    float damping = 0.3F;
    float startScale = 1;
    float minScale = 0.8F;
    float maxScale = 1.2F;
    float pressedScale = 1.1F;
    float startJumpSpeed = 10;
    float pulseAmplitude = 0.1F;
    float pulseFrequency = 5;  ///< Radians a second.
    bool unscaledTime = false;
    bool jumpOnEnable = false;
    bool alwaysPulse = false;
    /// Otherwise the longer side grows less, so that both grow by the same length.
    bool uniformScale = false;
  } config;

  Event<> onClick;
  Event<> onLongPress;

  void Jump() { _scaleSpeed = config.startJumpSpeed; }

  [[nodiscard]] bool interactable() const override { return config.enableInputs; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override { _longPress.Stop(); }

  void StepSpring();
  void ApplyScale(float ratio);

  float _currentScale = 1;  ///< The spring's position, and the vertical scale.
  float _needScale = 1;     ///< Where it rests.
  float _scaleSpeed = 0;
  std::optional<float> _ratio;  ///< Width over height, once the widget has a size.
  bool _pressing = false;
  RoutineHandle _longPress;
};

}  // namespace clamber
