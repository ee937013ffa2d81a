#include "platform/ui/widget_query.h"

#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/label.h"
#include "platform/ui/raycast.h"

namespace clamber {
namespace {

constexpr float kFaintestVisible = 0.02F;

std::string TextWithin(const GameObject& object) {
  std::string text;
  object.ForEachInChildren<Label>([&text](const Label& label) {
    if (!label.isLive() || label.text().empty()) return;
    text += (text.empty() ? "" : " ") + label.text();
  });
  return text;
}

/// A label is reported with its button or panel, but not with the list that it scrolls in.
bool IsCaptionOfWidget(const GameObject& label) {
  for (const GameObject* object = label.parent(); object != nullptr; object = object->parent()) {
    if (const IPointerHandler* handler = LiveHandlerOn(*object)) return !handler->takesDrags();
    if (object->Find<TextPanel>() != nullptr && !object->name().empty()) return true;
  }
  return false;
}

bool ShowsItself(const GameObject& object) {
  const auto* image = object.Find<Image>();
  return image == nullptr || image->color().a > 0;
}

/// More than rounding has taken from it.
bool IsCut(const Rect& whole, const Rect& shown) {
  constexpr float kHalfPixel = 0.5F;
  const Vec2 lost = whole.size() - shown.size();
  return lost.x > kHalfPixel || lost.y > kHalfPixel;
}

}  // namespace

std::vector<WidgetInfo> VisibleWidgets() {
  std::vector<WidgetInfo> widgets;
  const auto report = [&widgets](const GameObject& object, const Placement& placement) {
    const Rect whole = placement.screenRect();
    const Rect rect = whole.Intersection(placement.clip);
    if (rect.empty() || placement.alpha < kFaintestVisible || object.name().empty()) return;
    if (const IPointerHandler* handler = LiveHandlerOn(object)) {
      const bool pressable = handler->interactable() && placement.interactable;
      const bool tappable = pressable && PressTargetAt(rect.center()) == &object;
      widgets.push_back({object.name(), rect, TextWithin(object), tappable, ShowsItself(object),
                         IsCut(whole, rect), placement.alpha, pressable});
      // The thumb on it hides what lies under its ring.
      const auto* stick = object.Find<Joystick>();
      if (stick != nullptr && stick->held() && stick->config.base) {
        const Placement ring = PlacementOf(stick->config.base->gameObject());
        widgets.push_back(
            {.name = "stick-ring", .rect = ring.screenRect().Intersection(ring.clip)});
        widgets.push_back({.name = "stick-knob", .rect = stick->KnobRect()});
        widgets.push_back({.name = "stick-finger", .rect = stick->FingerRect()});
      }
    } else if (object.Find<TextPanel>() != nullptr) {
      widgets.push_back({.name = object.name(),
                         .rect = rect,
                         .text = TextWithin(object),
                         .clipped = IsCut(whole, rect),
                         .alpha = placement.alpha});
    } else if (const auto* label = object.Find<Label>(); label != nullptr && label->isLive()) {
      if (IsCaptionOfWidget(object)) return;
      Placement ink = placement;
      ink.rect = label->InkRect(placement);
      const Rect inked = ink.rect.empty() ? Rect{} : ink.screenRect();
      const Rect drawn = inked.Intersection(placement.clip);
      if (!drawn.empty()) {
        widgets.push_back({.name = object.name(),
                           .rect = drawn,
                           .text = label->text(),
                           .clipped = IsCut(inked, drawn),
                           .alpha = placement.alpha});
      }
    }
  };
  for (const Canvas* canvas : Canvas::all()) VisitWidgets(*canvas, report);
  return widgets;
}

std::optional<WidgetInfo> FindWidget(std::string_view name) {
  std::optional<WidgetInfo> found;
  for (const WidgetInfo& widget : VisibleWidgets()) {
    if (widget.name == name && (!found || widget.tappable)) found = widget;
  }
  return found;
}

Joystick* ShownJoystick() {
  for (const Canvas* canvas : Canvas::all()) {
    if (auto* joystick = canvas->gameObject().FindInChildren<Joystick>()) return joystick;
  }
  return nullptr;
}

}  // namespace clamber
