/*
 * Turns the finger's place, measured in the base's own space, into a direction and a knob
 * position. A press is handled as a first drag, and LetGo undoes it all on release, on enabling
 * and on disabling.
 */
#include "platform/ui/joystick.h"

#include "platform/ui/placement.h"

namespace clamber {

Vec2 Joystick::TouchPointFor(Vec2 direction) const {
  const Placement placement = PlacementOf(config.base->gameObject());
  return placement.ToScreen(placement.rect.center() + direction * config.range);
}

Rect Joystick::KnobRect() const {
  if (!_held || !config.handle) return {};
  return PlacementOf(config.handle->gameObject()).screenRect();
}

Rect Joystick::FingerRect() const {
  const Rect knob = KnobRect();
  return knob.empty() ? Rect{} : Rect::Around(_finger, knob.size());
}

void Joystick::OnPointerDown(const PointerEvent& event) {
  _held = true;
  if (config.kind == JoystickKind::Floating) {
    // Saved before the base moves, as LetGo puts it back there.
    _home = config.base->config.position;
    config.base->SetScreenPosition(event.position);
    config.base->gameObject().SetActive(true);
  }
  OnDrag(event);
}

void Joystick::OnDrag(const PointerEvent& event) {
  if (!_held) return;
  _finger = event.position;
  Vec2 deflection = PlacementOf(config.base->gameObject()).ToLocal(event.position) / config.range;
  // With a range of 48, a finger 24 units out gives 0.5, and one 96 units out is held at 1.
  if (Length(deflection) > 1) deflection = Normalized(deflection);
  _direction = Length(deflection) > config.deadZone ? deflection : Vec2();
  if (config.handle) config.handle->config.position = _direction * config.range;
}

void Joystick::LetGo() {
  // _home is only set by a press, so this must be tested before _held is cleared.
  if (_held && config.base && config.kind == JoystickKind::Floating) {
    config.base->config.position = _home;
  }
  _held = false;
  _direction = {};
  if (config.handle) config.handle->config.position = {};
  if (config.base) config.base->gameObject().SetActive(config.kind == JoystickKind::Fixed);
}

}  // namespace clamber
