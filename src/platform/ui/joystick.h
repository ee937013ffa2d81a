// The on-screen stick. The graphic on its own object is the area that takes touches: while that is
// disabled, no new touch reaches it.
#pragma once

#include "platform/ui/pointer_handler.h"
#include "platform/ui/rect.h"
#include "platform/ui/rect_transform.h"

namespace clamber {

enum class JoystickKind {
  Fixed,     ///< The base stays where it was put.
  Floating,  ///< The base appears under the finger, and is hidden when there is none.
};

class Joystick final : public Component, public IPointerHandler {
 public:
  struct Config {
    JoystickKind kind = JoystickKind::Fixed;
    Ref<RectTransform> base;    ///< A child, with its pivot at its centre.
    Ref<RectTransform> handle;  ///< Centred in the base.
    float range = 48;           ///< Canvas units from the centre to full deflection.
    float deadZone = 0.05F;     ///< A share of the range.
  } config;

  /// x right, y up, no longer than 1, and zero inside the dead zone.
  [[nodiscard]] Vec2 direction() const { return _direction; }
  [[nodiscard]] bool held() const { return _held; }

  /// The screen point at which a finger gives `direction`. For zero, it is where to press.
  [[nodiscard]] Vec2 TouchPointFor(Vec2 direction) const;

  /// On the screen, what the thumb that holds it hides besides the ring: the knob, which stands out
  /// of the ring at full deflection, and the finger on it, which may be dragged further out still,
  /// as wide as the knob. Empty while no thumb holds it.
  [[nodiscard]] Rect KnobRect() const;
  [[nodiscard]] Rect FingerRect() const;

  [[nodiscard]] bool takesDrags() const override { return true; }
  [[nodiscard]] bool takesHeldPointer() const override { return true; }

 private:
  void OnEnable() override { LetGo(); }
  void OnDisable() override { LetGo(); }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent&) override { LetGo(); }

  void LetGo();

  Vec2 _direction;
  Vec2 _finger;  ///< On the screen, while held.
  Vec2 _home;    ///< Where a floating base goes back to.
  bool _held = false;
};

}  // namespace clamber
