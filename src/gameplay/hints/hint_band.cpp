/*
 * Each late update puts the hint back at its home position, measures where it would be drawn from
 * there, and derives a slide and an alpha from that rectangle. Because the measurement starts from
 * home, shifts of earlier frames do not add up. The two helpers supply the lower limit and the
 * thumb check from the level reached through `PlayerData::gameCore`, and without a level they
 * leave the hint unaffected.
 */
#include "gameplay/hints/hint_band.h"

#include <algorithm>
#include <cmath>

#include "common/player_data.h"
#include "gameplay/core/game_core.h"
#include "platform/core/environment.h"
#include "platform/core/time.h"
#include "platform/scene/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/joystick.h"
#include "platform/ui/label.h"
#include "platform/ui/placement.h"
#include "platform/ui/rect_transform.h"

namespace clamber {

namespace {

/// The top of the level's "Drag to climb" card where it lies under `rect`, else `bottom`.
float AboveTutorial(const Rect& rect, float bottom) {
  const GameCore* core = PlayerData::gameCore.get();
  if (core == nullptr || !core->config.tutorialGO ||
      !core->config.tutorialGO->activeInHierarchy()) {
    return bottom;
  }
  const Rect card = PlacementOf(*core->config.tutorialGO).screenRect();
  // A card beside the hint, sharing no column of pixels with it, does not raise the limit.
  const bool under = card.min.x < rect.max.x && rect.min.x < card.max.x;
  return under ? std::max(bottom, card.max.y) : bottom;
}

/// Whether the joystick is drawn over `rect`, where the thumb that holds it hides what lies
/// beneath.
bool UnderThumb(const Rect& rect) {
  const GameCore* core = PlayerData::gameCore.get();
  if (core == nullptr) return false;
  for (const Ref<Joystick>& joystick : {core->config.joystickFixed, core->config.joystickFloat}) {
    if (!joystick || !joystick->config.base) continue;
    const GameObject& base = joystick->config.base->gameObject();
    if (!base.activeInHierarchy()) continue;
    const Rect ring = PlacementOf(base).screenRect();
    if (!ring.Intersection(rect).empty()) return true;
  }
  return false;
}

}  // namespace

void HintBand::OnStart() { _home = gameObject().Get<RectTransform>().config.position; }

void HintBand::OnLateUpdate() {
  const bool slides = config.slides && gameObject().Find<Canvas>() == nullptr;
  const GameObject* parent = gameObject().parent();
  if (slides && parent == nullptr) return;
  Vec2& position = gameObject().Get<RectTransform>().config.position;
  // Undoes last frame's slide before measuring; otherwise the shift below would be worked out from
  // a place that is already shifted.
  if (slides) position = _home;
  Placement where = PlacementOf(gameObject());
  // A label is held by its ink, which may be much smaller than its rectangle.
  if (const auto* label = gameObject().Find<Label>()) where.rect = label->InkRect(where);
  const Rect rect = where.rect.empty() ? Rect{} : where.screenRect();
  if (rect.empty()) return;

  // Moves at a steady rate: a frame of 0.05 s changes it by a quarter. While the hint is not
  // drawn, the return above leaves it as it was.
  _clearOfThumb =
      MoveTowards(_clearOfThumb, UnderThumb(rect) ? 0 : 1, Time::realDelta() / kThumbFade);
  const float scale = Canvas::screenScale();
  const Vec2 screen(Screen::size());
  const bool inCorner = rect.max.x > screen.x - config.corner.x * scale;
  const float top = screen.y - std::max(config.top, inCorner ? config.corner.y : 0.0F) * scale;
  const float bottom = AboveTutorial(rect, Canvas::bottomInset() * scale);

  if (!slides) {
    // The nearer bar decides. A hint 40 pixels tall with 10 left before the bar gets 10 / 20 =
    // 0.5.
    const float room = std::min(top - rect.max.y, rect.min.y - bottom);
    config.canvasGroup->SetAlpha(std::min(room / (rect.size().y / 2), _clearOfThumb));
    return;
  }
  const Placement outer = PlacementOf(*parent);
  const Vec2 origin = outer.ToScreen({});
  const Vec2 pixelsPerUnit(outer.ToScreen({1, 0}).x - origin.x,
                           outer.ToScreen({0, 1}).y - origin.y);
  // Written as a negation so that NaN returns as well as zero, before the division below; the hint
  // then stays at home.
  if (!(pixelsPerUnit.x > 0) || !(pixelsPerUnit.y > 0)) return;
  Vec2 shift;
  if (rect.max.y > top) {
    shift.y = top - rect.max.y;
  } else if (rect.min.y < bottom) {
    shift.y = bottom - rect.min.y;
  }
  if (config.slidesSideways && rect.min.x < 0) {
    shift.x = -rect.min.x;
  } else if (config.slidesSideways && rect.max.x > screen.x) {
    shift.x = screen.x - rect.max.x;
  }
  // The shift is in pixels and the position in the parent's units: 30 pixels at 2 pixels per unit
  // move it 15 units.
  position = _home + shift / pixelsPerUnit;
  const float downwards = 1 - std::abs(shift.y) / rect.size().y;
  // With `kSideways` at 0.5, a hint 200 pixels wide that has slid 50 gets 1 - 50 / 100 = 0.5.
  const float sideways = 1 - std::abs(shift.x) / (rect.size().x * kSideways);
  config.canvasGroup->SetAlpha(downwards * Clamp01(sideways) * _clearOfThumb);
}

}  // namespace clamber
