/*
 * Draws an image back to front: shadow, then rectangle with its border, or the sprite's texture
 * and then its layers. A partial fill first sets a cut on the draw list and then draws the image
 * whole, so the shadow and every layer are cut along the same line.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/draw/draw_list.h"
#include "platform/ui/draw/glyph_atlas.h"

namespace clamber {
namespace {

// A layer's lengths are shares of the shorter side, so its shape survives in a rectangle of other
// proportions: in 200 by 100, an offset of 0.1 is 10 units on both axes.
void DrawLayer(DrawList& list, const SpriteLayer& layer, const Rect& area, Color tint) {
  const float side = std::min(area.size().x, area.size().y);
  const Rect rect = Rect::Around(area.center() + layer.offset * side, layer.size * side);
  const Paint paint{.top = layer.color * tint,
                    .edge = layer.outline * side,
                    .edgeColor = layer.outlineColor * tint};
  if (layer.icon == Icon::None) {
    list.AddRectangle(rect, layer.radius * side, paint);
  } else {
    const Glyph& glyph =
        GlyphAtlas::shared().Get(Typeface::Icons, static_cast<char32_t>(layer.icon));
    list.AddGlyph(glyph, rect.min, rect.size().y, paint);
  }
}

void DrawWhole(DrawList& list, const Image::Config& image, const Rect& rect) {
  if (image.sprite) {
    if (image.sprite.texture) list.AddTexture(rect, *image.sprite.texture, image.color);
    for (const SpriteLayer& layer : image.sprite.layers) DrawLayer(list, layer, rect, image.color);
    return;
  }
  const Color fill = image.hollow ? kClear : image.color;
  const bool opaque = fill.a * image.bottomTint.a >= 1;
  // The shadow and border keep their own colours, and take only the alpha from the image.
  const Color fade = kWhite.WithAlpha(image.color.a);
  list.AddRectangle(rect.Moved(image.shadow.offset), image.radius,
                    {.top = image.shadow.color * fade,
                     .blur = image.shadow.blur,
                     .middleHidden = opaque && Length(image.shadow.offset) <= image.radius});
  list.AddRectangle(rect, image.radius,
                    {.top = fill,
                     .bottom = fill * image.bottomTint,
                     .edge = image.border,
                     .edgeColor = image.borderColor * fade});
}

/// Each half of the dial is cut by one straight line.
void DrawRadial(DrawList& list, const Image::Config& image, const Rect& rect) {
  const Vec2 center = rect.center();
  // Grown so that a shadow or layer that sticks out of the rectangle still falls within the
  // halves.
  const Rect all = rect.Grown(Length(rect.size()));
  const float angle = image.fillAmount * 2 * kPi;
  // Points to the side that stays. At 0.25 the hand points right and this is (0, 1), which keeps
  // the part above it.
  const Vec2 behindHand{-std::cos(angle), std::sin(angle)};
  const bool pastHalf = angle > kPi;

  const Rect rightHalf{{center.x, all.min.y}, all.max};
  // Past half the right side stays whole, so its line is moved to the far left, where it cuts
  // nothing off. The left half then needs a second pass with a cut of its own.
  list.Cut(rightHalf, pastHalf ? all.min : center, pastHalf ? Vec2(1, 0) : behindHand);
  DrawWhole(list, image, rect);
  if (!pastHalf) return;
  list.Cut({all.min, {center.x, all.max.y}}, center, behindHand);
  DrawWhole(list, image, rect);
}

}  // namespace

void Image::Draw(DrawList& list, const Placement& placement) const {
  const Rect& rect = placement.rect;
  if (config.color.a <= 0 || config.fillAmount <= 0 || rect.empty()) return;
  if (config.fillAmount < 1) {
    if (config.fillMethod == FillMethod::Radial) return DrawRadial(list, config, rect);
    const Vec2 backwards = config.fillMethod == FillMethod::Horizontal ? Vec2(-1, 0) : Vec2(0, -1);
    // Both coordinates get the amount, but only the one along the cut matters: 0.25 of a width of
    // 200 cuts 50 from the left.
    list.Cut(rect.Grown(Length(rect.size())), rect.At(Vec2(config.fillAmount)), backwards);
  }
  DrawWhole(list, config, rect);
}

}  // namespace clamber
