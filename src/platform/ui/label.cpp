/*
 * Draws text as layers of the same letters, and measures the ink they cover. Draw and InkRect both
 * go through LayOut, which refreshes the shared _layout, so the measured box matches what is drawn
 * for the same placement. The letters and size in _layout belong to the latest call, so LayOut
 * must come before they are read.
 */
#include "platform/ui/label.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "platform/ui/draw/draw_list.h"
#include "platform/ui/draw/glyph_atlas.h"

namespace clamber {

void Label::SetText(std::int64_t number) {
  const fmt::format_int digits(number);
  SetText({digits.data(), digits.size()});
}

Rect Label::LayOut(const Placement& placement) const {
  // The outline goes outside the letters, so the box gives up its width on each side to keep it
  // within the widget.
  const Rect box = placement.rect.Grown(-config.outline);
  _layout.Update(config.text, {.box = box.size(),
                               .size = config.size,
                               .align = config.align,
                               .wrap = config.wrap,
                               .shrinkToFit = config.shrinkToFit});
  return box;
}

Rect Label::InkRect(const Placement& placement) const {
  if (config.color.a <= 0 || config.size <= 0) return {};
  const Rect box = LayOut(placement);
  const float size = _layout.size();
  // Outline, weight and drop shrink with the letters: a size of 28 reduced to 14 gives 0.5, and an
  // outline of 4 becomes 2. The early return above keeps the divisor from being zero.
  const float shrink = size / config.size;
  // The glyphs' bounds include the distance field's margin, which holds no ink.
  const float margin =
      (GlyphAtlas::kSpread * size) - std::max(config.outline, config.weight) * shrink;
  // Starts unset, so that the first letter sets the box and it is not stretched to include the
  // origin.
  std::optional<Rect> ink;
  for (const TextLayout::Letter& letter : _layout.letters()) {
    const Glyph& glyph = GlyphAtlas::shared().Get(Typeface::Text, letter.code);
    if (glyph.bounds.empty()) continue;
    const Vec2 origin = box.min + letter.origin;
    const Rect drawn =
        Rect{origin + glyph.bounds.min * size, origin + glyph.bounds.max * size}.Grown(-margin);
    ink = ink ? Rect{glm::min(ink->min, drawn.min), glm::max(ink->max, drawn.max)} : drawn;
  }
  if (!ink) return {};
  // Only the lower edge moves, since the outline above is still drawn in its own place.
  if (config.drop > 0) ink->min.y -= config.drop * shrink;
  return *ink;
}

void Label::Draw(DrawList& list, const Placement& placement) const {
  if (config.color.a <= 0 || config.size <= 0) return;
  const Rect box = LayOut(placement);

  const float shrink = _layout.size() / config.size;
  const auto paintAll = [&](const Paint& paint, float drop) {
    for (const TextLayout::Letter& letter : _layout.letters()) {
      list.AddGlyph(GlyphAtlas::shared().Get(Typeface::Text, letter.code),
                    box.min + letter.origin - Vec2(0, drop * shrink), _layout.size(), paint);
    }
  };
  // All outlines go first, or each would cut into the letter before it.
  const Color ink = config.outlineColor * kWhite.WithAlpha(config.color.a);
  // Multiplying by the label's alpha makes the outline fade together with the letters.
  const Paint outline{.top = ink, .edge = config.outline * shrink, .edgeColor = ink};
  if (config.drop > 0) paintAll(outline, config.drop);
  if (config.outline > 0) paintAll(outline, 0);
  // An edge of the same colour as the fill is what fattens the strokes.
  paintAll({.top = config.color, .edge = config.weight * shrink, .edgeColor = config.color}, 0);
}

}  // namespace clamber
