// Keeps a hint in the world from passing under the bars along the top and the bottom of the screen.
// Where the camera would carry it under one, it stays at the bar's edge and fades, and it is gone
// by the time its own place is a card's height away. One that does not slide, and a world canvas
// itself, which cannot be moved within its space, only fade, over the last half of their height
// before the edge. Under the joystick, which the thumb hides, a hint fades out until it is clear.
// A hint that is told to also keeps whole at the sides of the screen, and fades as it slides there.
#pragma once

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace clamber {

class CanvasGroup;

class HintBand final : public Component {
 public:
  struct Config {
    /// On the object, which is a world canvas or a widget in one.
    Ref<CanvasGroup> canvasGroup;
    /// In screen canvas units: the bar along the top, and below it a box in the top right corner
    /// that reaches that far in from the edge and that far down from the top.
    float top = 0;
    Vec2 corner;
    bool slides = true;
    /// Also stays whole at the sides of the screen, and is gone half its width from its place.
    bool slidesSideways = false;
  } config;

  /// After the camera has moved.
  [[nodiscard]] int executionOrder() const override { return kExecutionOrder; }

 private:
  static constexpr int kExecutionOrder = 1000;
  /// Seconds to fade out under the joystick, or back in clear of it.
  static constexpr float kThumbFade = 0.2F;
  /// Of its width: how far from its place along the side of the screen it has faded out.
  static constexpr float kSideways = 0.5F;

  void OnStart() override;
  void OnLateUpdate() override;

  Vec2 _home;  ///< Where its layout puts it, in its parent's units.
  float _clearOfThumb = 1;
};

}  // namespace clamber
