#include "platform/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/placement.h"

namespace clamber {
namespace {

constexpr float kFriction = 4;      // The rate at which a fling decays, a second.
constexpr float kRestingSpeed = 5;  // Canvas units a second.
constexpr float kSpeedSmoothing = 0.5F;
constexpr float kWheelStep = 60;

}  // namespace

void ScrollView::SetOffset(float offset) {
  config.content->config.position.y = Clamp(offset, 0, range());
}

float ScrollView::range() const {
  const auto* grid = content().Find<GridLayout>();
  const float height = grid != nullptr ? grid->contentHeight() : config.content->size().y;
  return std::max(0.0F, height - PlacementOf(gameObject()).rect.size().y);
}

void ScrollView::OnUpdate() {
  const float seconds = Time::realDelta();
  if (_held) {
    if (seconds > 0) _speed = Lerp(_speed, (offset() - _lastOffset) / seconds, kSpeedSmoothing);
  } else if (Input::wheel() != 0 &&
             PlacementOf(gameObject()).clip.Contains(Input::pointerPosition())) {
    SetOffset(offset() - Input::wheel() * kWheelStep);
  } else if (std::abs(_speed) > kRestingSpeed) {
    SetOffset(offset() + _speed * seconds);
    _speed *= std::exp(-kFriction * seconds);
  } else if (offset() != 0) {
    SetOffset(offset());  // The content may have shrunk.
  }
  _lastOffset = offset();
}

void ScrollView::OnDisable() {
  _held = false;
  _speed = 0;
}

void ScrollView::OnPointerDown(const PointerEvent&) {
  _held = true;
  _speed = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  SetOffset(offset() + event.delta.y / Canvas::screenScale());
}

void ScrollView::OnPointerUp(const PointerEvent&) { _held = false; }

}  // namespace clamber
