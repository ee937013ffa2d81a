#include "platform/ui/clear_place.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/environment.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/placement.h"
#include "platform/ui/pointer_handler.h"
#include "platform/ui/raycast.h"

namespace clamber {
namespace {

constexpr float kFaintestVisible = 0.02F;
/// A screen-wide image at least this opaque, that stops presses, dims what lies under it and takes
/// it out of reach.
constexpr float kShadeAlpha = 0.2F;
/// Between the places tried, in canvas units.
constexpr float kStep = 8;
/// Across, besides the middle and the two edges.
constexpr int kPlacesAcross = 8;
/// The square canvas units of hidden widgets that are worth coming one unit nearer the top middle;
/// across counts half as much as down.
constexpr float kCostOfAUnitAway = 4;
/// What taking the next smaller size costs, in square canvas units of hidden widgets.
constexpr float kCostOfSmaller = 1500;
/// How much better another place must be for the widget to move there from a sound one.
constexpr float kStickiness = 400;

enum class Kind {
  KeepClear,  ///< A button, a heading, or what is in front.
  Mind,       ///< Anything else that is drawn.
  Shade,      ///< Dims what is drawn before it.
};

struct Seen {
  const GameObject* object;
  Rect rect;  ///< On the screen.
  Kind kind;
};

float Area(const Rect& rect) { return rect.empty() ? 0 : rect.size().x * rect.size().y; }

/// The box round a label's ink, which is much smaller than its widget for a short text.
Rect InkOnScreen(const Label& label, const Placement& placement) {
  Placement ink = placement;
  ink.rect = label.InkRect(placement);
  return ink.rect.empty() ? Rect{} : ink.screenRect();
}

/// Whether the object shows anything, and how opaque it is; a label's rect becomes its ink's.
struct Look {
  bool drawn = false;
  float alpha = 0;
  bool isHeading = false;
  bool stopsPresses = false;
};

Look LookOf(const GameObject& object, const Placement& placement, Rect& rect) {
  Look look;
  for (const auto& component : object.components()) {
    if (!component->isLive()) continue;
    if (const auto* label = dynamic_cast<const Label*>(component.get())) {
      if (label->text().empty()) continue;
      rect = InkOnScreen(*label, placement).Intersection(rect);
      look = {.drawn = !rect.empty(),
              .alpha = placement.alpha * label->color().a,
              .isHeading = label->config.outline > 0};
      return look;
    }
    if (const auto* image = dynamic_cast<const Image*>(component.get())) {
      look.alpha = placement.alpha * image->color().a;
      look.drawn = look.alpha >= kFaintestVisible;
      look.stopsPresses = image->raycastTarget() && placement.blocksRaycasts;
      return look;
    }
    if (dynamic_cast<const Graphic*>(component.get()) != nullptr) {
      look = {.drawn = true, .alpha = placement.alpha};
      return look;
    }
  }
  return look;
}

/// What is drawn on the screen canvases other than `own`, from the back, with what a shade dims
/// left out.
std::vector<Seen> LookAtTheScreen(const Canvas* own) {
  const Rect screen{{}, Vec2(Screen::size())};
  const float wide = Area(screen) / 4;
  std::vector<Seen> seen;
  for (const Canvas* canvas : Canvas::all()) {
    if (canvas == own || canvas->config.space != CanvasSpace::Screen) continue;
    const bool isInFront = own != nullptr && canvas->config.sortOrder >= own->config.sortOrder;
    VisitWidgets(*canvas, [&](const GameObject& object, const Placement& placement) {
      if (placement.alpha < kFaintestVisible) return;
      Rect rect = placement.screenRect().Intersection(placement.clip).Intersection(screen);
      if (rect.empty()) return;
      const bool isWide = Area(rect) > wide;
      const Look look = LookOf(object, placement, rect);
      if (isWide) {
        if (look.drawn && look.alpha >= kShadeAlpha && look.stopsPresses) {
          seen.push_back({&object, rect, Kind::Shade});
        }
        return;
      }
      const IPointerHandler* handler = LiveHandlerOn(object);
      const bool isButton = handler != nullptr && handler->interactable() && placement.interactable;
      if (isInFront ? look.drawn || handler != nullptr : isButton || look.isHeading) {
        seen.push_back({&object, rect, Kind::KeepClear});
      } else if (look.drawn) {
        seen.push_back({&object, rect, Kind::Mind});
      }
    });
  }
  std::vector<Seen> shown;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    if (seen[i].kind == Kind::Shade) continue;
    const Vec2 middle = seen[i].rect.center();
    const bool isDimmed = std::any_of(
        seen.begin() + static_cast<std::ptrdiff_t>(i) + 1, seen.end(), [&](const Seen& over) {
          return over.kind == Kind::Shade && over.rect.Contains(middle) &&
                 !over.object->IsWithin(*seen[i].object);
        });
    if (!isDimmed) shown.push_back(seen[i]);
  }
  return shown;
}

/// Ordered: first what it must not hide, then the rest, both in square canvas units.
struct Cost {
  float mustNot = 0;
  float rest = 0;

  [[nodiscard]] bool IsBetterThan(const Cost& other) const {
    return mustNot < other.mustNot || (mustNot == other.mustNot && rest < other.rest);
  }
};

class Judge {
 public:
  Judge(std::vector<Seen> seen, const ClearPlaceRules& rules)
      : _seen(std::move(seen)),
        _scale(Canvas::screenScale()),
        _gap(rules.gap * _scale),
        _home(Vec2(Screen::size()) * Vec2(0.5F, 1) - Vec2(0, rules.margin * _scale)) {
    // What it must not hide first, so that most places are given up after a look or two.
    std::stable_partition(_seen.begin(), _seen.end(),
                          [](const Seen& thing) { return thing.kind == Kind::KeepClear; });
  }

  /// Stops early, with a cost no better than `bound`, once the place is seen to be worse.
  [[nodiscard]] Cost CostOf(const Rect& place, std::size_t size, const Cost& bound) const {
    const float squared = _scale * _scale;
    Cost cost;
    auto thing = _seen.begin();
    for (; thing != _seen.end() && thing->kind == Kind::KeepClear; ++thing) {
      cost.mustNot += Area(place.Intersection(thing->rect.Grown(_gap))) / squared;
      if (cost.mustNot > bound.mustNot) return cost;
    }
    const float down = _home.y - place.max.y;
    const float across = std::abs(place.center().x - _home.x);
    cost.rest =
        kCostOfAUnitAway * (down + across / 2) / _scale + kCostOfSmaller * static_cast<float>(size);
    const bool isLevel = cost.mustNot == bound.mustNot;
    for (; thing != _seen.end() && !(isLevel && cost.rest > bound.rest); ++thing) {
      cost.rest += Area(place.Intersection(thing->rect.Grown(_gap / 2))) / squared;
    }
    return cost;
  }

 private:
  std::vector<Seen> _seen;
  float _scale;
  float _gap;
  Vec2 _home;  ///< The middle of the top edge of the place it had rather have.
};

}  // namespace

ClearPlace FindClearPlace(const GameObject& floating, const ClearPlaceRules& rules, const Rect& now,
                          std::size_t nowSize) {
  const Judge judge(LookAtTheScreen(floating.FindInParents<Canvas>()), rules);
  const Vec2 screen(Screen::size());
  const float scale = Canvas::screenScale();
  const float margin = rules.margin * scale;
  const float step = kStep * scale;

  constexpr Cost kAny{.mustNot = std::numeric_limits<float>::infinity()};
  const Cost nowCost = judge.CostOf(now, nowSize, kAny);
  ClearPlace best{.rect = now, .size = nowSize};
  Cost bestCost = kAny;
  for (std::size_t size = 0; size < rules.sizes.size(); ++size) {
    const Vec2 extent = glm::min(rules.sizes[size] * scale, screen - 2 * margin);
    const float slack = screen.x - 2 * margin - extent.x;
    for (float top = screen.y - margin; top - extent.y >= margin - 0.5F; top -= step) {
      for (int across = 0; across <= kPlacesAcross && (across == 0 || slack > 0); ++across) {
        const float left = margin + slack * static_cast<float>(across) / kPlacesAcross;
        const Rect place{{left, top - extent.y}, {left + extent.x, top}};
        const Cost cost = judge.CostOf(place, size, bestCost);
        if (cost.IsBetterThan(bestCost)) {
          best = {.rect = place, .size = size};
          bestCost = cost;
        }
      }
    }
  }
  const bool isNowSound = nowCost.mustNot == 0 && !now.empty() && nowSize < rules.sizes.size();
  if (isNowSound && nowCost.rest <= bestCost.rest + kStickiness) {
    best = {.rect = now, .size = nowSize};
    bestCost = nowCost;
  }
  best.hidesNothingItMustNot = bestCost.mustNot == 0;
  best.mustMove = !isNowSound;
  return best;
}

}  // namespace clamber
