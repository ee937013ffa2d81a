/*
 * Places and fades the enlisted world texts in one ordered pass per late update. The keeper first
 * gathers the screen rectangles to avoid, then handles hints, signs and marks, and only then the
 * captions, which need the signs' final places. Alphas of the first group are held in `_placed`
 * until the captions are done, because a caption can still blank a mark. Each text is measured
 * from its `_home`, so a shift does not build up over frames.
 */
#include "gameplay/hints/world_text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/environment.h"
#include "platform/core/run.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/label.h"
#include "platform/ui/placement.h"
#include "platform/ui/rect_transform.h"

namespace clamber {
namespace {

using Kind = WorldText::Kind;
using Side = WorldText::Side;

/// The faintest that a pop-up is seen.
constexpr float kFaintest = 0.02F;

// The pointers are not owned: `OnEnable` adds a text and `OnDisable` takes it out.
struct Texts {
  std::vector<WorldText*> live;
};

/// Anti-aliased edges may touch.
bool Overlap(const Rect& a, const Rect& b) {
  const Rect common = a.Intersection(b);
  // The shared area must exceed one pixel on both axes: rectangles that share a strip 50 wide and
  // 1 high count as clear of each other.
  return common.size().x > 1 && common.size().y > 1;
}

/// What the object shows, on the screen: a label by its ink, which may be much smaller than its
/// rectangle. Empty while it is not drawn.
Rect Drawn(const GameObject& object) {
  if (!object.activeInHierarchy()) return {};
  const auto* canvas = object.FindInParents<Canvas>();
  if (canvas == nullptr || !canvas->isLive()) return {};
  Placement where = PlacementOf(object);
  if (const auto* label = object.Find<Label>()) {
    if (!label->isLive() || label->text().empty()) return {};
    where.rect = label->InkRect(where);
  }
  return where.rect.empty() ? Rect{} : where.screenRect();
}

/// How far to move `rect` sideways to have it whole on the screen.
float IntoScreen(const Rect& rect) {
  const auto width = static_cast<float>(Screen::size().x);
  // Text too wide to fit is centred, so that both ends are cut equally. Otherwise a rectangle that
  // ends at 1030 on a screen 1000 wide gets -30.
  if (rect.size().x >= width) return width / 2 - rect.center().x;
  if (rect.min.x < 0) return -rect.min.x;
  if (rect.max.x > width) return width - rect.max.x;
  return 0;
}

/// How much of its height `rect` has before it is cut at either bar, as a share of half of it.
float Room(const Rect& rect, const Rect& bounds) {
  const float room = std::min(bounds.max.y - rect.max.y, rect.min.y - bounds.min.y);
  // A text 40 pixels tall with 10 left before the nearer bar gets 10 / 20 = 0.5; at the bar or
  // past it the result is 0.
  return Clamp01(room / (rect.size().y / 2));
}

bool Within(const Rect& rect, const Rect& bounds) {
  return rect.max.y <= bounds.max.y && rect.min.y >= bounds.min.y;
}

/// Of a widget's parent, along the screen's axes: how far a widget moves for a unit of its place.
Vec2 PixelsPerUnit(const Placement& parent) {
  const Vec2 origin = parent.ToScreen({});
  return {parent.ToScreen({1, 0}).x - origin.x, parent.ToScreen({0, 1}).y - origin.y};
}

bool AnyOverlap(const Rect& rect, const std::vector<Rect>& others) {
  return std::ranges::any_of(others, [&rect](const Rect& other) { return Overlap(rect, other); });
}

}  // namespace

// One candidate place for a caption. Candidates are compared by cost alone, and a lower one is
// better.
struct WorldTextKeeper::Spot {
  Side side;
  Vec2 shift;  ///< From its own place, on the screen.
  int cost = 0;
};

const std::vector<WorldText*>& WorldText::all() { return PerRun<Texts>().live; }

void WorldText::OnEnable() { PerRun<Texts>().live.push_back(this); }

void WorldText::OnDisable() { std::erase(PerRun<Texts>().live, this); }

void WorldText::OnStart() {
  _home = gameObject().Get<RectTransform>().config.position;
  // The keeper passes over a text until this is set, since `_home` is still zero before then and
  // would pull the text to its parent's origin.
  _started = true;
}

// The result depends on where `rect` lies, through the corner box and the floor cards, so it has
// to be asked again for a rectangle that has moved sideways.
Rect WorldTextKeeper::Bounds(const Rect& rect) const {
  const float scale = Canvas::screenScale();
  const Vec2 screen(Screen::size());
  const bool inCorner = rect.max.x > screen.x - config.corner.x * scale;
  const float top = screen.y - std::max(config.top, inCorner ? config.corner.y : 0.0F) * scale;
  float bottom = Canvas::bottomInset() * scale;
  for (const Ref<const GameObject>& floor : config.floors) {
    if (!floor || !floor->activeInHierarchy()) continue;
    const Rect card = PlacementOf(*floor).screenRect();
    if (card.min.x < rect.max.x && rect.min.x < card.max.x) bottom = std::max(bottom, card.max.y);
  }
  return {{0, bottom}, {screen.x, top}};
}

void WorldTextKeeper::FindOver() {
  _over.clear();
  for (const Ref<const GameObject>& widget : config.clearOf) {
    if (!widget || !widget->activeInHierarchy()) continue;
    // What shows of it: a pop-up fades in and out, and the hand's words stand off its object.
    const auto shows = [this](const GameObject& part) {
      if (PlacementOf(part).alpha >= kFaintest) _over.push_back(Drawn(part));
    };
    widget->ForEachInChildren<Image>([&](const Image& image) { shows(image.gameObject()); });
    widget->ForEachInChildren<Label>([&](const Label& label) { shows(label.gameObject()); });
  }
  for (const Ref<const Joystick>& joystick : config.joysticks) {
    if (!joystick || !joystick->config.base) continue;
    const GameObject& base = joystick->config.base->gameObject();
    if (!base.activeInHierarchy()) continue;
    _over.push_back(PlacementOf(base).screenRect());
    _over.push_back(joystick->KnobRect());
    _over.push_back(joystick->FingerRect());
  }
  // Parts that are not drawn were added as empty rectangles; they are dropped here in one go.
  std::erase_if(_over, [](const Rect& rect) { return rect.empty(); });
}

Rect WorldTextKeeper::CreatureRect() const {
  const Ref<Camera> camera = Camera::main();
  if (!config.creature || !config.creature->activeInHierarchy() || camera == nullptr) return {};
  const Vec3 middle = config.creature->position();
  const Vec3 screen = camera->WorldToScreenPoint(middle);
  // A point at or behind the camera has no usable place on the screen. The negated test also
  // catches NaN.
  if (!(screen.z > 0)) return {};
  // Projecting a second point, one radius to the camera's right, gives the radius in pixels at the
  // creature's present distance.
  const Vec3 aside =
      camera->WorldToScreenPoint(middle + camera->gameObject().right() * kCreatureRadius);
  const float radius = Length(Vec2(aside) - Vec2(screen));
  return Rect::Around(Vec2(screen), Vec2(2 * radius));
}

// The padded text is brought onto the screen by at most its own padded width, and what is still
// missing then counts as cut. A text 100 by 20 has a pad of 7 and a padded width of 114: if it
// needs 130 it moves 114, 16 are cut, and the alpha is 1 - 16 / 28.5, about 0.44.
WorldTextKeeper::EdgeSlide WorldTextKeeper::SlideAlongEdge(const Rect& rect) {
  const float pad = rect.size().y * kEdgePad;
  const float needed = IntoScreen(rect.Grown(pad));
  const float width = rect.size().x + 2 * pad;
  const float shift = Clamp(needed, -width, width);
  return {shift, 1 - (std::abs(needed) - std::abs(shift)) / (width * kCutWhenGone)};
}

void WorldTextKeeper::OnLateUpdate() {
  // Has to come first: both `Keep` and `KeepCaption` test against `_over`.
  FindOver();
  // The caption is placed last, clear of the signs, and then hides the marks under it.
  _placed.clear();
  _captions.clear();
  for (WorldText* text : WorldText::all()) {
    if (!text->_started || !text->config.group) continue;
    if (text->config.kind == Kind::Caption) {
      _captions.push_back(text);
      continue;
    }
    Keep(*text);
  }
  _signs.clear();
  for (const Placed& sign : _placed) {
    // A sign that has faded out entirely does not push captions aside.
    if (sign.text->config.kind == Kind::Sign && sign.alpha > 0) _signs.push_back(sign.rect);
  }
  _shown.clear();
  for (WorldText* caption : _captions) KeepCaption(*caption);
  for (Placed& mark : _placed) {
    if (mark.text->config.kind != Kind::Mark) continue;
    for (const Rect& caption : _shown) {
      if (Overlap(mark.rect, caption)) mark.alpha = 0;
    }
  }
  // Written only now, after the captions have had their say over the marks. Captions set their own
  // alpha in `KeepCaption`.
  for (const Placed& text : _placed) text.text->config.group->SetAlpha(text.alpha);
}

void WorldTextKeeper::Keep(WorldText& text) {
  GameObject& object = text.gameObject();
  const Kind kind = text.config.kind;
  // A canvas cannot move within its own space.
  const bool slides = kind != Kind::Mark && object.Find<Canvas>() == nullptr;
  const GameObject* parent = object.parent();
  Vec2& position = object.Get<RectTransform>().config.position;
  if (slides) position = text._home;
  const Rect rect = Drawn(object);
  // A text that leaves here is not in `_placed`, so its alpha is not written this frame and its
  // `_clear` stays as it was.
  if (rect.empty() || (slides && parent == nullptr)) return;

  const Rect bounds = Bounds(rect);
  const float dt = Time::realDelta();
  Vec2 shift;
  float alpha = 1;
  if (kind == Kind::Hint) {
    if (rect.max.y > bounds.max.y) {
      shift.y = bounds.max.y - rect.max.y;
    } else if (rect.min.y < bounds.min.y) {
      shift.y = bounds.min.y - rect.min.y;
    }
    shift.x = IntoScreen(rect);
    // The two fades multiply. A hint 200 by 50 that moves 10 down and 25 sideways gets 0.8 * 0.75
    // = 0.6.
    alpha = Clamp01(1 - std::abs(shift.y) / rect.size().y) *
            Clamp01(1 - std::abs(shift.x) / (rect.size().x * kHintSideways));
  } else {
    // Signs and marks do not move vertically; near a bar they only fade.
    alpha = Room(rect, bounds);
    if (slides) {
      const EdgeSlide slide = SlideAlongEdge(rect);
      shift.x = slide.shift;
      // The tighter of the two limits counts, so a sign near a bar and a side at once is not
      // dimmed twice.
      alpha = std::min(alpha, slide.alpha);
    }
  }
  const Rect moved = rect.Moved(shift);
  // Tested where the text ends up, not at its home. It drops to 0 within the frame but takes
  // `kComeBack` seconds to return in full.
  text._clear = AnyOverlap(moved, _over) ? 0 : MoveTowards(text._clear, 1, dt / kComeBack);
  alpha = Clamp01(alpha) * text._clear;

  if (slides && shift != Vec2()) {
    const Vec2 pixelsPerUnit = PixelsPerUnit(PlacementOf(*parent));
    if (pixelsPerUnit.x > 0 && pixelsPerUnit.y > 0) position = text._home + shift / pixelsPerUnit;
  }
  _placed.push_back({&text, moved, alpha});
}

// Works out a shift for each side of the mark, scores the results, and takes the cheapest,
// starting with the side it has. All the geometry is in screen pixels until the last step turns
// the shift into the parent's units.
void WorldTextKeeper::KeepCaption(WorldText& text) {
  GameObject& object = text.gameObject();
  const GameObject* parent = object.parent();
  if (parent == nullptr) return;
  Vec2& position = object.Get<RectTransform>().config.position;
  position = text._home;
  const Rect home = Drawn(object);
  if (home.empty()) return;
  const Placement outer = PlacementOf(*parent);
  const Vec2 pixelsPerUnit = PixelsPerUnit(outer);
  if (!(pixelsPerUnit.x > 0) || !(pixelsPerUnit.y > 0)) return;

  const EdgeSlide slide = SlideAlongEdge(home);
  const float sideways = slide.shift;
  const Rect mark{outer.ToScreen(text.config.around.min), outer.ToScreen(text.config.around.max)};
  // The distance that the layout leaves below the mark is repeated on the other sides. With the
  // mark from 200 to 260 and the caption from 160 to 190, the gap is 10; going above shifts it by
  // 260 + 10 - 160 = 110, so its lower edge stands at 270.
  const float gap = home.min.y > mark.min.y ? 0 : mark.min.y - home.max.y;
  // Above and below it slides along the edge of the screen; beside the mark it cannot.
  const auto shiftTo = [&](Side side) -> Vec2 {
    switch (side) {
      case Side::Below:
        return {sideways, 0};
      case Side::Above:
        return {sideways, mark.max.y + gap - home.min.y};
      case Side::Right:
        return {mark.max.x + gap - home.min.x, mark.center().y - home.center().y};
      case Side::Left:
        return {mark.min.x - gap - home.max.x, mark.center().y - home.center().y};
    }
    return {};
  };

  const Rect creature = CreatureRect();
  const auto cost = [&](Side side, Vec2 shift) {
    const Rect rect = home.Moved(shift);
    const bool slides = side == Side::Below || side == Side::Above;
    const bool whole =
        Within(rect, Bounds(rect)) &&
        (slides || (rect.min.x >= 0 && rect.max.x <= static_cast<float>(Screen::size().x)));
    int cost = 0;
    // The weights are powers of two, so that one fault outweighs all the lesser ones together: a
    // place over both a sign and the creature costs 3 and still beats one over a widget, which
    // costs 4.
    if (!whole) cost += 8;
    if (AnyOverlap(rect, _over)) cost += 4;
    if (AnyOverlap(rect, _signs)) cost += 2;
    if (!creature.empty() && Overlap(rect, creature)) cost += 1;
    return cost;
  };
  // Above or below the mark, it may also move along past what is in the way, as long as it
  // still stands over or under the mark and whole on the screen.
  _inTheWay.assign(_over.begin(), _over.end());
  _inTheWay.insert(_inTheWay.end(), _signs.begin(), _signs.end());
  // `Rect` is empty when the creature is not in view, and an empty one must not count as an
  // obstacle.
  if (!creature.empty()) _inTheWay.push_back(creature);
  const auto best = [&](Side side) {
    Spot spot{side, shiftTo(side)};
    spot.cost = cost(side, spot.shift);
    // Beside the mark the place is fixed, so its first cost stands.
    if (side != Side::Below && side != Side::Above) return spot;
    const Rect at = home.Moved(spot.shift);
    for (const Rect& obstacle : _inTheWay) {
      // No place can cost less than 0, so the search ends.
      if (spot.cost == 0) break;
      if (!Overlap(at, obstacle)) continue;
      for (const float along : {obstacle.min.x - at.max.x, obstacle.max.x - at.min.x}) {
        const Rect moved = at.Moved({along, 0});
        const bool byTheMark = moved.min.x < mark.max.x && mark.min.x < moved.max.x;
        if (!byTheMark || IntoScreen(moved) != 0) continue;
        const Vec2 shift = spot.shift + Vec2(along, 0);
        const int other = cost(side, shift);
        if (other < spot.cost) spot = {side, shift, other};
      }
    }
    return spot;
  };
  Spot chosen = best(text._side);
  for (const Side side : {Side::Below, Side::Above, Side::Right, Side::Left}) {
    if (side == chosen.side) continue;
    const Spot other = best(side);
    // Strictly cheaper, so on a tie the caption keeps its side and does not flip back and forth
    // between equal ones. Among equally good new sides, the first in the loop's order wins.
    if (other.cost < chosen.cost) chosen = other;
  }
  text._side = chosen.side;
  const int least = chosen.cost;
  const Vec2 shift = chosen.shift;
  const Rect rect = home.Moved(shift);
  // A cost of 1, for the creature alone, is put up with and the caption still shows.
  text._clear = least >= 2 ? 0 : MoveTowards(text._clear, 1, Time::realDelta() / kComeBack);
  const bool slid = text._side == Side::Below || text._side == Side::Above;
  const float alpha =
      Clamp01(Room(rect, Bounds(rect))) * (slid ? Clamp01(slide.alpha) : 1) * text._clear;
  position = text._home + shift / pixelsPerUnit;
  text.config.group->SetAlpha(alpha);
  // A caption at alpha 0 hides no marks.
  if (alpha > 0) _shown.push_back(rect);
}

}  // namespace clamber
