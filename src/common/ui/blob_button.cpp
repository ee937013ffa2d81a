/*
 * Turns pointer events into clicks and long presses, and moves the button's scale on a spring.
 * Presses and the idle pulse only set the target scale; each frame StepSpring() moves the speed
 * and scale towards it, and ApplyScale() writes the result to the object.
 */
#include "common/ui/blob_button.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/ui/rect_transform.h"

namespace clamber {
namespace {

/// A change of scale, or a speed, too small to see.
constexpr float kUnnoticeable = 0.001F;

}  // namespace

void BlobButton::OnPointerDown(const PointerEvent& /*event*/) {
  if (!config.enableInputs) return;
  _pressing = true;
  _needScale = config.pressedScale;
  // Fires while the finger is still down, unless release, exit or disabling stops it first.
  _longPress = CallLater(config.longPressTime, [this] { onLongPress.Invoke(); });
}

void BlobButton::OnPointerUp(const PointerEvent& /*event*/) {
  _longPress.Stop();
  _pressing = false;
  _needScale = 1;
}

void BlobButton::OnPointerClick(const PointerEvent& /*event*/) {
  if (config.enableInputs) onClick.Invoke();
}

// Only the long press ends here; the button stays swollen until the pointer is released.
void BlobButton::OnPointerExit(const PointerEvent& /*event*/) { _longPress.Stop(); }

void BlobButton::OnEnable() {
  _pressing = false;
  _currentScale = config.startScale;
  _needScale = 1;
  _scaleSpeed = config.jumpOnEnable ? config.startJumpSpeed : 0;
  gameObject().SetLocalScale({config.startScale, config.startScale, 1});
}

void BlobButton::OnUpdate() {
  StepSpring();
  // Until layout has given the widget a size, the spring runs but nothing is written. The ratio is
  // then kept for good, even if the size changes.
  if (_ratio) {
    ApplyScale(*_ratio);
    return;
  }
  const Vec2 size = gameObject().Get<RectTransform>().size();
  if (size.x > 0 && size.y > 0) _ratio = size.x / size.y;
}

void BlobButton::StepSpring() {
  // The pulse pauses during a press, or it would overwrite the pressed scale.
  if (config.alwaysPulse && !_pressing) {
    const auto wave = static_cast<float>(std::sin(Time::now() * config.pulseFrequency));
    _needScale = 1 + config.pulseAmplitude * wave;
  }
  // From rest at 1 with a target of 1.1, the default rigidity gives a speed of 0.1 * 15 = 1.5,
  // which moves the scale by 0.025 in a frame of 1/60 second.
  _scaleSpeed += (_needScale - _currentScale) * config.rigidity - _scaleSpeed * config.damping;
  const float seconds = config.unscaledTime ? Time::realDelta() : Time::delta();
  _currentScale = Clamp(_currentScale + _scaleSpeed * seconds, config.minScale, config.maxScale);
}

void BlobButton::ApplyScale(float ratio) {
  const float swell = _currentScale - 1;
  float horizontal = _currentScale;
  if (!config.uniformScale) {
    // A widget of 200 by 100 has ratio 2: at 1.1 it is scaled by 1.05 across and 1.1 down, so both
    // sides grow by 10.
    if (ratio >= 1) {
      horizontal = 1 + swell / ratio;
    } else {
      _currentScale = 1 + swell * ratio;
    }
  }
  const Vec3 scale{horizontal, _currentScale, 1};
  const Vec3 change = glm::abs(scale - gameObject().localScale());
  if (std::max({change.x, change.y, std::abs(_scaleSpeed)}) > kUnnoticeable) {
    gameObject().SetLocalScale(scale);
  }
}

}  // namespace clamber
