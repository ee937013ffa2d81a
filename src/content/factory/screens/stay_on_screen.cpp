/*
 * Slides a widget sideways on its canvas in each late update so that it stays within the screen's
 * width, and fades it once the slide has reached its limit and the widget is being cut off.
 */
#include "content/factory/screens/stay_on_screen.h"

#include <algorithm>
#include <cmath>

#include "content/ui/kit.h"
#include "platform/core/environment.h"
#include "platform/ui/canvas.h"
#include "platform/ui/placement.h"

namespace clamber {
namespace {

/// In ems.
float WidestLine(std::string_view text) {
  const std::size_t end = text.find('\n');
  const float first = TextWidth(text.substr(0, end));
  return end == std::string_view::npos ? first : std::max(first, WidestLine(text.substr(end + 1)));
}

}  // namespace

void StayOnScreen::OnLateUpdate() {
  if (!config.canvas->enabled()) return;

  const Placement parent = PlacementOf(config.canvas->gameObject());
  const float origin = parent.ToScreen({}).x;
  const float pixelsPerUnit = parent.ToScreen({1, 0}).x - origin;
  // Written as a negation so that NaN leaves here too, before the division below.
  if (!(pixelsPerUnit > 0)) return;

  // Half an em is spare on each side: a line of 6 ems at size 20 gives (3 + 0.5) * 20 = 70.
  const float halfWidth =
      config.label ? (WidestLine(config.label->text()) / 2 + 0.5F) * config.label->config.size
                   : config.halfWidth;
  const float margin = halfWidth * pixelsPerUnit;
  const float centre = Clamp(origin, margin, static_cast<float>(Screen::size().x) - margin);
  // Whole until its canvas is all off the screen, a half width of its own beyond the edge.
  const float shift = Clamp(centre - origin, -2 * margin, 2 * margin);
  gameObject().Get<RectTransform>().config.position.x = shift / pixelsPerUnit;
  if (config.group) {
    constexpr float kCutWhenGone = 0.25F;  ///< Of its width.
    // With a margin of 100 pixels and the origin at -125, the centre should move by 225 but the
    // shift stops at 200; the cut of 25 out of 50 gives an alpha of 0.5.
    const float cut = std::abs(centre - origin) - std::abs(shift);
    config.group->SetAlpha(1 - cut / (2 * margin * kCutWhenGone));
  }
}

}  // namespace clamber
