#include "content/ui/theme.h"

namespace clamber::theme {

Sprite CoinSprite() {
  constexpr Color kRim = Color::Hex(0xD98A12);
  constexpr Color kInlay = Color::Hex(0xFFB01F);
  constexpr Color kShine = Color::Hex(0xFFEFA8);
  constexpr Vec2 kFace{0, 0.035F};
  return {.layers = {
              {.color = kRim, .offset = -kFace, .size = Vec2(0.93F)},
              {.color = kYellow.Lighter(0.12F), .offset = kFace, .size = Vec2(0.93F)},
              {.color = kInlay, .offset = kFace, .size = Vec2(0.68F)},
              {.icon = Icon::Star, .color = kShine, .offset = kFace, .size = Vec2(0.6F)},
          }};
}

Sprite MoneySprite() {
  constexpr Color kNote = Color::Hex(0x4BDB7F);
  constexpr Color kPrint = Color::Hex(0x1E9650);
  constexpr Color kSeal = Color::Hex(0xD5FBE0);
  constexpr Vec2 kSize{1, 0.64F};
  constexpr Vec2 kTop{0, 0.05F};
  return {.layers = {
              {.color = kPrint, .offset = -kTop, .size = kSize, .radius = 0.12F},
              {.color = kNote, .offset = kTop, .size = kSize, .radius = 0.12F},
              {.color = kSeal, .offset = kTop, .size = {0.8F, 0.11F}},
              {.color = kSeal,
               .offset = kTop,
               .size = Vec2(0.58F),
               .outline = 0.05F,
               .outlineColor = kNote},
              {.icon = Icon::Dollar, .color = kPrint, .offset = kTop, .size = Vec2(0.48F)},
          }};
}

Sprite DollSprite() {
  constexpr float kPlumpness = 0.035F;
  constexpr Color kShade = kPink.Darker(0.28F);
  constexpr Color kSkin = kPink.Lighter(0.12F);
  const auto figure = [](Color color, float rise) {
    return SpriteLayer{.icon = Icon::Doll,
                       .color = color,
                       .offset = {0, rise},
                       .outline = kPlumpness,
                       .outlineColor = color};
  };
  return {.layers = {figure(kShade, -0.03F), figure(kSkin, 0.02F)}};
}

Sprite OutlinedIcon(Icon icon, Color color) {
  constexpr float kOutline = 0.055F;
  return {.layers = {{.icon = icon,
                      .color = kInk,
                      .offset = {0, -0.04F},
                      .outline = kOutline,
                      .outlineColor = kInk},
                     {.icon = icon, .color = color, .outline = kOutline, .outlineColor = kInk}}};
}

}  // namespace clamber::theme
