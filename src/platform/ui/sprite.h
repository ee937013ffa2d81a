// A picture for an Image: a texture, or a small drawing made of shapes and pictograms that stays
// sharp at any size. A default one is no picture at all.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/color.h"
#include "platform/ui/icon.h"

namespace clamber {

class Texture;

/// A pictogram, or without one a rounded rectangle. Lengths are fractions of the drawing's side.
struct SpriteLayer {
  Icon icon = Icon::None;
  Color color;
  Vec2 offset;  ///< From the centre.
  Vec2 size{1, 1};
  float radius = 0.5F;
  float outline = 0;  ///< Outside a pictogram, inside a rectangle.
  Color outlineColor = kBlack;
};

struct Sprite {
  std::shared_ptr<const Texture> texture;  ///< Stretched over the whole rectangle.
  std::vector<SpriteLayer> layers;         ///< Back to front, in the largest square that fits.

  static Sprite Of(Icon icon, Color color = kWhite) {
    return {.layers = {{.icon = icon, .color = color}}};
  }

  explicit operator bool() const { return texture || !layers.empty(); }
};

}  // namespace clamber
