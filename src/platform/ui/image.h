// A rounded rectangle or a sprite, filling its widget's rectangle. Lengths are in canvas units.
#pragma once

#include <utility>

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

namespace clamber {

/// A corner radius that makes any rectangle a capsule, and a square a disc.
inline constexpr float kRound = 1e4F;

/// How an image is cut when its fill amount is below 1.
enum class FillMethod {
  Horizontal,  ///< From the left.
  Vertical,    ///< From the bottom.
  Radial,      ///< Clockwise from the top.
};

struct DropShadow {
  Color color = kClear;
  Vec2 offset;
  float blur = 0;
};

class Image final : public Graphic {
 public:
  struct Config {
    Color color;    ///< Of the rectangle, or a tint on the sprite. Its alpha fades everything.
    Sprite sprite;  ///< Drawn instead of the rectangle, which the next five describe.
    float radius = 0;
    Color bottomTint;  ///< Multiplies the colour towards the bottom edge, for a gradient.
    float border = 0;  ///< Inside the edge.
    Color borderColor = kBlack;
    DropShadow shadow;
    bool hollow = false;  ///< Only the border is drawn.
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1;
    bool raycastTarget = false;
  } config;

  [[nodiscard]] Color color() const { return config.color; }
  void SetColor(Color color) { config.color = color; }
  void SetAlpha(float alpha) { config.color.a = alpha; }

  [[nodiscard]] const Sprite& sprite() const { return config.sprite; }
  void SetSprite(Sprite sprite) { config.sprite = std::move(sprite); }

  [[nodiscard]] float fillAmount() const { return config.fillAmount; }
  void SetFillAmount(float amount) { config.fillAmount = Clamp01(amount); }

  void Draw(DrawList& list, const Placement& placement) const override;
  [[nodiscard]] bool raycastTarget() const override { return config.raycastTarget; }
};

}  // namespace clamber
