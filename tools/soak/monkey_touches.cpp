// The monkey's moves with no aim.

#include <vector>

#include "soak/monkey.h"

namespace clamber::soak {
namespace {

constexpr int kMostRepeats = 4;
constexpr int kLongestGap = 12;    ///< Frames between the taps of a burst.
constexpr float kLongestHold = 2;  ///< Seconds; enough to open the console.
constexpr int kMostDragMoves = 20;
constexpr float kDragReach = 0.15F;  ///< Of the screen, in one frame.
constexpr float kLongestSteer = 3;
constexpr float kLongestWait = 3;

}  // namespace

Vec2 Monkey::AnyPoint() { return Vec2{_random.Value(), _random.Value()} * Vec2(Screen::size()); }

Vec2 Monkey::AnyWidget() {
  std::vector<WidgetInfo> widgets = VisibleWidgets();
  std::erase_if(widgets, [](const WidgetInfo& widget) { return !widget.tappable; });
  if (widgets.empty()) return AnyPoint();
  const WidgetInfo& widget = AnyOf(widgets);
  _coverage.Add("taps", widget.name);
  return widget.rect.center();
}

void Monkey::TapAt(Vec2 point) {
  _driver.TouchDown(point);
  _driver.Step();
  _driver.TouchUp();
  _driver.Step();
}

void Monkey::Tap() { TapAt(AnyWidget()); }

void Monkey::TapRepeatedly() {
  const Vec2 point = AnyWidget();
  for (int left = _random.Range(2, kMostRepeats + 1); left > 0; --left) {
    TapAt(point);
    _driver.Step(_random.Range(0, kLongestGap));
  }
}

// The second is aimed before the first has had any effect.
void Monkey::TapTwoInOneGo() {
  const Vec2 first = AnyWidget();
  const Vec2 second = AnyWidget();
  TapAt(first);
  TapAt(second);
}

void Monkey::TouchAnywhere() {
  _driver.TouchDown(AnyPoint());
  const float hold = _random.Value();
  _driver.StepSeconds(hold * hold * kLongestHold);
  _driver.TouchUp();
  _driver.Step();
}

// It may leave the screen, and the finger stays down for whatever comes next.
void Monkey::Drag() {
  Vec2 point = _random.Value() < 0.5F ? AnyWidget() : AnyPoint();
  _driver.TouchDown(point);
  for (int left = _random.Range(0, kMostDragMoves); left >= 0; --left) {
    point += _random.InsideUnitCircle() * Vec2(Screen::size()) * kDragReach;
    _driver.Step();
    _driver.TouchMove(point);
  }
}

void Monkey::Steer() {
  _driver.Stick(_random.InsideUnitCircle());
  _driver.StepSeconds(_random.Range(0.0F, kLongestSteer));
}

void Monkey::Wait() { _driver.StepSeconds(_random.Range(0.0F, kLongestWait)); }

}  // namespace clamber::soak
