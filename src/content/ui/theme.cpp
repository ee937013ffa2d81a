/*
 * Composes the shared emblems from layers of plain shapes and icons, listed from back to front.
 * Offsets and sizes are fractions of the sprite's box, with y upwards, so an emblem keeps its
 * proportions at any size. The coin, the note and the outlined icon get their depth from a darker
 * copy that lies lower and is drawn first.
 */
#include "content/ui/theme.h"

namespace clamber::theme {

Sprite CoinSprite() {
  constexpr Color kRim = Color::Hex(0xD98A12);
  constexpr Color kInlay = Color::Hex(0xFFB01F);
  constexpr Color kShine = Color::Hex(0xFFEFA8);
  // The face moves up and the rim down by this much, so 0.07 of the rim shows below as the coin's
  // edge. The two discs together span 0.93 + 0.07 = 1, the full height of the box.
  constexpr Vec2 kFace{0, 0.035F};
  return {.layers = {
              {.color = kRim, .offset = -kFace, .size = Vec2(0.93F)},
              {.color = kYellow.Lighter(0.12F),
               .offset = kFace,
               .size = Vec2(0.93F),
               .outline = 0.04F,
               .outlineColor = kRim},
              {.color = kInlay, .offset = kFace, .size = Vec2(0.68F)},
              {.icon = Icon::Star, .color = kShine, .offset = kFace, .size = Vec2(0.6F)},
          }};
}

Sprite MoneySprite() {
  constexpr Color kNote = Color::Hex(0x4BDB7F);
  constexpr Color kPrint = Color::Hex(0x1E9650);
  constexpr Color kSeal = Color::Hex(0xD5FBE0);
  constexpr Vec2 kSize{1, 0.64F};
  // The note and its dark copy move apart by 0.1, for a total height of 0.64 + 0.1 = 0.74. The
  // round seal is outlined in the note's colour because the band behind it has the seal's own
  // colour, and the two would otherwise merge.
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
  constexpr Color kSkin = Color::Hex(0xFFD6B0);
  constexpr Color kHair = Color::Hex(0x9F5CEB);
  Sprite doll;
  // Each call paints over the ones before it, so the order of the calls below is part of the
  // drawing. The default radius gives fully rounded shapes.
  const auto add = [&doll](Color color, Vec2 offset, Vec2 size, float radius = 0.5F) {
    doll.layers.push_back({.color = color, .offset = offset, .size = size, .radius = radius});
  };
  // Mirrors the part about the vertical axis: an x of 0.09 yields one at 0.09 and one at -0.09.
  const auto addPair = [&add](Color color, Vec2 offset, Vec2 size) {
    add(color, offset, size);
    add(color, {-offset.x, offset.y}, size);
  };
  add(kSkin, {0, -0.085F}, {0.72F, 0.095F});                       // Arms.
  addPair(kSkin, {0.085F, -0.37F}, {0.09F, 0.2F});                 // Legs.
  addPair(kHair, {0.1F, -0.455F}, {0.15F, 0.09F});                 // Shoes.
  add(kPink, {0, -0.09F}, {0.38F, 0.14F});                         // Sleeves.
  add(kPink, {0, -0.24F}, {0.46F, 0.24F}, 0.12F);                  // Skirt.
  add(kWhite, {0, -0.325F}, {0.52F, 0.075F});                      // Hem.
  // These come before the hair, which then covers their inner sides: they begin at x = 0.3 - 0.12
  // = 0.18, and the hair reaches 0.28.
  addPair(kHair, {0.3F, 0.37F}, Vec2(0.24F));                      // Bunches.
  addPair(kYellow, {0.225F, 0.36F}, Vec2(0.13F));                  // Ribbons.
  // Larger than the face that is laid over it, so it stays visible as a frame: it tops out at
  // 0.495 and the face at 0.335.
  add(kHair, {0, 0.235F}, {0.56F, 0.52F});                         // Hair.
  add(kSkin, {0, 0.15F}, {0.47F, 0.37F});                          // Face.
  addPair(kInk, {0.09F, 0.18F}, {0.06F, 0.085F});                  // Eyes.
  addPair(kPink.Lighter(0.35F), {0.155F, 0.1F}, {0.08F, 0.055F});  // Cheeks.
  add(kInk, {0, 0.075F}, Vec2(0.09F));  // A smile is the lower half of a disc.
  // Skin-coloured and square-cornered, this covers y from 0.075 to 0.125. The disc's centre is at
  // 0.075 and its top at 0.12, so exactly the upper half disappears. It must follow the disc and
  // match the face's colour.
  add(kSkin, {0, 0.1F}, {0.11F, 0.05F}, 0);
  return doll;
}

// The lower copy is dark throughout and has the same outline as the upper one, so the two
// silhouettes match and the shadow shows as an even edge 0.04 below.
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
