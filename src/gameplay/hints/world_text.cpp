#include "gameplay/hints/world_text.h"

#include <algorithm>
#include <cmath>

#include "platform/core/environment.h"
#include "platform/core/run.h"
#include "platform/core/time.h"
#include "platform/render/camera.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/joystick.h"
#include "platform/ui/label.h"
#include "platform/ui/placement.h"
#include "platform/ui/rect_transform.h"

namespace clamber {
namespace {

using Kind = WorldText::Kind;

/// The faintest that a pop-up is seen.
constexpr float kFaintest = 0.02F;

struct Texts {
  std::vector<WorldText*> live;
};

/// Anti-aliased edges may touch.
bool Overlap(const Rect& a, const Rect& b) {
  const Rect common = a.Intersection(b);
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
  if (rect.size().x >= width) return width / 2 - rect.center().x;
  if (rect.min.x < 0) return -rect.min.x;
  if (rect.max.x > width) return width - rect.max.x;
  return 0;
}

/// How much of its height `rect` has before it is cut at either bar, as a share of half of it.
float Room(const Rect& rect, const Rect& bounds) {
  const float room = std::min(bounds.max.y - rect.max.y, rect.min.y - bounds.min.y);
  return Clamp01(room / (rect.size().y / 2));
}

bool Within(const Rect& rect, const Rect& bounds) {
  return rect.max.y <= bounds.max.y && rect.min.y >= bounds.min.y;
}

}  // namespace

struct WorldTextKeeper::Placed {
  WorldText* text;
  Rect rect;  ///< On the screen, where it is now.
  float alpha;
};

const std::vector<WorldText*>& WorldText::all() { return PerRun<Texts>().live; }

void WorldText::OnEnable() { PerRun<Texts>().live.push_back(this); }

void WorldText::OnDisable() { std::erase(PerRun<Texts>().live, this); }

void WorldText::OnStart() {
  _home = gameObject().Get<RectTransform>().config.position;
  _started = true;
}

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

bool WorldTextKeeper::Covered(const Rect& rect) const {
  for (const Ref<const GameObject>& widget : config.clearOf) {
    if (widget && widget->activeInHierarchy() && Overlap(rect, PlacementOf(*widget).screenRect())) {
      return true;
    }
  }
  bool underPopUp = false;
  if (config.popUps) {
    config.popUps->ForEachInChildren<Label>([&](const Label& label) {
      if (underPopUp || PlacementOf(label.gameObject()).alpha < kFaintest) return;
      underPopUp = Overlap(rect, Drawn(label.gameObject()));
    });
  }
  if (underPopUp) return true;
  for (const Ref<const Joystick>& joystick : config.joysticks) {
    if (!joystick || !joystick->config.base) continue;
    const GameObject& base = joystick->config.base->gameObject();
    if (base.activeInHierarchy() && Overlap(rect, PlacementOf(base).screenRect())) return true;
  }
  return false;
}

Rect WorldTextKeeper::CreatureRect() const {
  const Ref<Camera> camera = Camera::main();
  if (!config.creature || !config.creature->activeInHierarchy() || camera == nullptr) return {};
  const Vec3 middle = config.creature->position();
  const Vec3 screen = camera->WorldToScreenPoint(middle);
  if (!(screen.z > 0)) return {};
  const Vec3 aside =
      camera->WorldToScreenPoint(middle + camera->gameObject().right() * kCreatureRadius);
  const float radius = Length(Vec2(aside) - Vec2(screen));
  return Rect::Around(Vec2(screen), Vec2(2 * radius));
}

void WorldTextKeeper::OnLateUpdate() {
  // The caption is placed last, clear of the signs, and then hides the marks under it.
  std::vector<Placed> placed;
  std::vector<WorldText*> captions;
  for (WorldText* text : WorldText::all()) {
    if (!text->_started || !text->config.group) continue;
    if (text->config.kind == Kind::Caption) {
      captions.push_back(text);
      continue;
    }
    Keep(*text, placed);
  }
  std::vector<Rect> signs;
  for (const Placed& sign : placed) {
    if (sign.text->config.kind == Kind::Sign && sign.alpha > 0) signs.push_back(sign.rect);
  }
  std::vector<Rect> shown;
  for (WorldText* caption : captions) KeepCaption(*caption, signs, shown);
  for (Placed& mark : placed) {
    if (mark.text->config.kind != Kind::Mark) continue;
    for (const Rect& caption : shown) {
      if (Overlap(mark.rect, caption)) mark.alpha = 0;
    }
  }
  for (const Placed& text : placed) text.text->config.group->SetAlpha(text.alpha);
}

void WorldTextKeeper::Keep(WorldText& text, std::vector<Placed>& placed) {
  GameObject& object = text.gameObject();
  const Kind kind = text.config.kind;
  // A canvas cannot move within its own space.
  const bool slides = kind != Kind::Mark && object.Find<Canvas>() == nullptr;
  const GameObject* parent = object.parent();
  Vec2& position = object.Get<RectTransform>().config.position;
  if (slides) position = text._home;
  const Rect rect = Drawn(object);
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
    alpha = Clamp01(1 - std::abs(shift.y) / rect.size().y) *
            Clamp01(1 - std::abs(shift.x) / (rect.size().x * kHintSideways));
  } else {
    alpha = Room(rect, bounds);
    if (slides) {
      const float pad = rect.size().y * kEdgePad;
      const float needed = IntoScreen(rect.Grown(pad));
      const float width = rect.size().x + 2 * pad;
      shift.x = Clamp(needed, -width, width);
      alpha = std::min(alpha, 1 - (std::abs(needed) - std::abs(shift.x)) / (width * kCutWhenGone));
    }
  }
  const Rect moved = rect.Moved(shift);
  text._clear = Covered(moved) ? 0 : MoveTowards(text._clear, 1, dt / kComeBack);
  alpha = Clamp01(alpha) * text._clear;

  if (slides && shift != Vec2()) {
    const Placement outer = PlacementOf(*parent);
    const Vec2 origin = outer.ToScreen({});
    const Vec2 pixelsPerUnit(outer.ToScreen({1, 0}).x - origin.x,
                             outer.ToScreen({0, 1}).y - origin.y);
    if (pixelsPerUnit.x > 0 && pixelsPerUnit.y > 0) position = text._home + shift / pixelsPerUnit;
  }
  placed.push_back({&text, moved, alpha});
}

void WorldTextKeeper::KeepCaption(WorldText& text, const std::vector<Rect>& signs,
                                  std::vector<Rect>& shown) {
  GameObject& object = text.gameObject();
  const GameObject* parent = object.parent();
  if (parent == nullptr) return;
  Vec2& position = object.Get<RectTransform>().config.position;
  position = text._home;
  const Rect home = Drawn(object);
  if (home.empty()) return;
  const Placement outer = PlacementOf(*parent);
  const Vec2 origin = outer.ToScreen({});
  const Vec2 pixelsPerUnit(outer.ToScreen({1, 0}).x - origin.x,
                           outer.ToScreen({0, 1}).y - origin.y);
  if (!(pixelsPerUnit.x > 0) || !(pixelsPerUnit.y > 0)) return;

  const float pad = home.size().y * kEdgePad;
  const float needed = IntoScreen(home.Grown(pad));
  const float width = home.size().x + 2 * pad;
  const float sideways = Clamp(needed, -width, width);
  const float cut = std::abs(needed) - std::abs(sideways);
  const Vec2 below(sideways, 0);
  const Vec2 above(sideways, outer.ToScreen({0, text.config.flippedAbove}).y - home.min.y);

  const Rect creature = CreatureRect();
  // Worst first: cut at a bar, under a button or the ring, over a sign, over the creature.
  const auto cost = [&](Vec2 shift) {
    const Rect rect = home.Moved(shift);
    int cost = 0;
    if (!Within(rect, Bounds(rect))) cost += 8;
    if (Covered(rect)) cost += 4;
    if (std::ranges::any_of(signs, [&](const Rect& sign) { return Overlap(rect, sign); })) {
      cost += 2;
    }
    if (!creature.empty() && Overlap(rect, creature)) cost += 1;
    return cost;
  };
  const int here = cost(text._flipped ? above : below);
  const int there = cost(text._flipped ? below : above);
  if (there < here) text._flipped = !text._flipped;
  const Vec2 shift = text._flipped ? above : below;
  const int left = std::min(here, there);

  const Rect rect = home.Moved(shift);
  // It gives way to what lies over it, and keeps off a sign rather than hide it.
  text._clear = left >= 2 ? 0 : MoveTowards(text._clear, 1, Time::realDelta() / kComeBack);
  const float alpha =
      Clamp01(Room(rect, Bounds(rect))) * Clamp01(1 - cut / (width * kCutWhenGone)) * text._clear;
  position = text._home + shift / pixelsPerUnit;
  text.config.group->SetAlpha(alpha);
  if (alpha > 0) shown.push_back(rect);
}

}  // namespace clamber
