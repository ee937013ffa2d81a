/*
 * Builds buttons out of layered images: a dark slab for the side, a lighter face over it, and a
 * caption, an icon or both on the face. AddSlab makes the layers for AddButton and AddPriceButton,
 * which work out the contents from the layout's size less the slab's thickness, then add the
 * BlobButton to the slab. The slab carries the caller's name, and it is the object that badges and
 * repaints expect, while captions and icons go on the face.
 */
#include "content/ui/buttons.h"

#include <algorithm>
#include <utility>

#include "platform/ui/grid_layout.h"

namespace clamber {
namespace {

using namespace theme;

// How much more of the slab shows below the face than above it; also taken off the height in which
// contents are laid out.
constexpr float kThickness = 7;
/// The side shows all round, which sets a button off from a wall of its own colour.
constexpr float kRim = 2.5F;
constexpr float kPadding = 14;
constexpr float kGap = 8;
/// From this ratio of width to height on, the icon stands beside the text.
constexpr float kWideRatio = 1.6F;

// Mixing in ink as well as darkening keeps the side distinct from the face, which SetButtonColor
// makes slightly lighter than the given color.
Color SideOf(Color color) { return Lerp(color.Darker(0.2F), kInk, 0.28F); }

/// White would not read on yellow.
bool IsBright(Color color) { return color.r + color.g > 1.7F; }

/// The slab of a button. Returns its face.
GameObject& AddSlab(GameObject& parent, std::string name, const Layout& layout, Color color) {
  // The lower limit of 12 keeps the smaller radii below positive: the gloss takes off 7 and still
  // has 5. A height of 84 gives 25.2, and from about 87 on the radius stays at 26.
  const float radius = Clamp(layout.size.y * 0.3F, 12, 26);
  const DropShadow shadow{.color = kInk.WithAlpha(0.22F), .offset = {0, -4}, .blur = 8};
  GameObject& slab =
      AddImage(parent, std::move(name), layout, {.radius = radius, .shadow = shadow}).gameObject();
  // Insetting by the rim and taking the same amount off the radius keeps the corners of face and
  // slab concentric. The larger bottom inset of 8 leaves the slab visible as the button's
  // thickness.
  GameObject& face = AddImage(slab, "face", Stretched(kRim, kThickness + 1, kRim, kRim),
                              {.radius = radius - kRim, .bottomTint = kWhite.Darker(0.07F)})
                         .gameObject();
  Layout gloss = Stretched(6, 0, 6, 5);
  // Raises the bottom edge of the gloss to 52% of the face's height, so only the upper part
  // shines.
  gloss.anchorMin.y = 0.52F;
  AddImage(face, "gloss", gloss,
           {.color = kWhite.WithAlpha(0.3F),
            .radius = radius - 7,
            .bottomTint = kWhite.WithAlpha(0.15F)});
  // Must come after the face is added, because SetButtonColor looks it up by name. Neither image
  // was given a color above.
  SetButtonColor(slab, color);
  return face;
}

Label& AddCaption(GameObject& face, std::string name, const Layout& layout, std::string text,
                  float size, Color color) {
  // Bright buttons get plain ink type. The others get white type with an outline and drop in the
  // button's side color, both scaled with the type.
  if (IsBright(color)) {
    return AddLabel(face, std::move(name), layout,
                    {.text = std::move(text), .size = size, .color = kInk});
  }
  return AddLabel(face, std::move(name), layout,
                  {.text = std::move(text),
                   .size = size,
                   .outline = size * 0.07F,
                   .outlineColor = SideOf(color),
                   .drop = size * 0.06F});
}

void AddEmbossedIcon(GameObject& face, const Layout& layout, const ButtonLook& look) {
  if (look.icon == Icon::None) return;
  // An outline of its own colour rounds the pictogram off to match the type.
  const auto plump = [&look](Color color, float outline, float drop) {
    // Offset and outline are shares of the icon's size rather than canvas units, as the same
    // values serve icons of every size.
    return SpriteLayer{.icon = look.icon,
                       .color = color,
                       .offset = {0, -drop},
                       .outline = outline,
                       .outlineColor = color};
  };
  if (IsBright(look.color)) {
    AddSprite(face, layout, {.layers = {plump(kInk, 0.015F, 0)}});
  } else {
    // The wider, lowered dark layer comes first, so that it shows as a rim and drop behind the
    // white one.
    AddSprite(face, layout,
              {.layers = {plump(SideOf(look.color), 0.04F, 0.03F), plump(kWhite, 0.015F, 0)}});
  }
}

// A button 84 high has a face area of 77 and gets type of 33.9; the cap of 36 takes effect from an
// area of about 82.
float CaptionSize(Vec2 face) { return std::min(face.y * 0.44F, 36.0F); }

/// Leaves room for the outline.
float CaptionWidth(const std::string& text, float size) { return (TextWidth(text) + 0.2F) * size; }

// Centers icon, gap and caption as one group. Without an icon, `icon` and `lead` are both 0 and
// the caption is centered alone.
void FillRow(GameObject& face, Vec2 area, const ButtonLook& look) {
  const float size = CaptionSize(area);
  const float icon = look.icon == Icon::None ? 0 : area.y * 0.6F;
  const float lead = icon > 0 ? icon + kGap : 0;
  // Alone, the caption may be changed later, so it gets all the room.
  const float room = area.x - 2 * kPadding - lead;
  // With an icon the box shrinks to the text, so that the group looks centered, but never exceeds
  // the room left between the paddings.
  const float text = icon > 0 ? std::min(CaptionWidth(look.text, size), room) : room;
  // For an area of 320 by 77 and a caption 100 wide, the icon is 46.2 and the lead 54.2. The
  // icon's middle is then at -54 and the caption's at 27.1, so the group reaches from -77.1 to
  // 77.1 with a gap of 8 between them.
  AddEmbossedIcon(face, Centered(Vec2(icon), {(icon - lead - text) / 2, 1}), look);
  AddCaption(face, "caption", Centered({text, area.y}, {lead / 2, 1}), look.text, size, look.color);
}

// Sizes are shares of the height. For an area 105 high, the icon is 54.6 across with its middle
// 15.75 above center, and the caption is 35 high with its middle 28.35 below.
void FillColumn(GameObject& face, Vec2 area, const ButtonLook& look) {
  AddEmbossedIcon(face, Centered(Vec2(area.y * 0.52F), {0, area.y * 0.15F}), look);
  AddCaption(face, "caption", Centered({area.x - kPadding, area.y / 3}, {0, area.y * -0.27F}),
             look.text, area.y * 0.225F, look.color);
}

}  // namespace

BlobButton& AddButton(GameObject& parent, std::string name, const Layout& layout,
                      const ButtonLook& look) {
  GameObject& face = AddSlab(parent, std::move(name), layout, look.color);
  const Vec2 area = layout.size - Vec2(0, kThickness);
  if (look.text.empty()) {
    // An icon alone has no caption to share the height with, so it is larger than in a row or
    // column.
    AddEmbossedIcon(face, Centered(Vec2(area.y * 0.7F), {0, 1}), look);
  } else if (look.icon == Icon::None || area.x >= area.y * kWideRatio) {
    // A 320 by 84 button has an area of 320 by 77, and 320 is well past 77 * 1.6 = 123.2, so it
    // becomes a row. A 114 by 112 one has 114 by 105, short of 168, and becomes a column.
    FillRow(face, area, look);
  } else {
    FillColumn(face, area, look);
  }
  // The face's parent is the slab, so the whole button, side included, belongs to the BlobButton's
  // object.
  return face.parent()->Add<BlobButton>();
}

BlobButton& AddCornerButton(GameObject& parent, std::string name, Icon icon, Color color,
                            int slot) {
  constexpr Vec2 kSize{62, 66};
  // Positions are of the button's middle, hence the half width. Slots are 72 apart: slot 0 is at
  // kMargin + 31 and slot 1 at kMargin + 103.
  const float x = kMargin + kSize.x / 2 + static_cast<float>(slot) * (kSize.x + 10);
  return AddButton(parent, std::move(name), Anchored(anchor::kTopLeft, {x, -kTopRow}, kSize),
                   {.color = color, .icon = icon});
}

PriceButton AddPriceButton(GameObject& parent, std::string name, const Layout& layout,
                           const std::string& text, Sprite currency, Color color) {
  GameObject& face = AddSlab(parent, std::move(name), layout, color);
  const Vec2 area = layout.size - Vec2(0, kThickness);
  const float size = CaptionSize(area);
  const float emblem = area.y * 0.5F;
  // Reserves a fixed width, a little under that of three zeros, since the real price is set later
  // through the returned label.
  const float price = CaptionWidth("000", size) * 0.8F;
  // Only the caption gives way when space is short; emblem and price keep their widths. The gaps
  // add up to 12: 8 after the caption and 4 after the emblem.
  const float caption =
      std::min(CaptionWidth(text, size), area.x - 2 * kPadding - emblem - price - kGap * 1.5F);

  // Lays the three parts out from the left.
  float x = -(caption + emblem + price + kGap * 1.5F) / 2;
  // Each call returns the box at `x` and moves `x` past it, so the calls below must stay in
  // reading order. With widths of 100, 38.5 and 60, `x` starts at -105.25, the middles fall at
  // -55.25, 22 and 75.25, and the row ends at 105.25.
  const auto next = [&x, area](float width, float gap) {
    return Centered({width, area.y}, {std::exchange(x, x + width + gap) + width / 2, 1});
  };
  AddCaption(face, "caption", next(caption, kGap), text, size, color);
  Image& emblemImage = AddSprite(face, next(emblem, kGap / 2), std::move(currency));
  Label& priceLabel = AddCaption(face, "price", next(price, 0), "0", size, color);
  // Keeps a short price next to the emblem instead of in the middle of its reserved box.
  priceLabel.config.align = anchor::kLeft;
  return {face.parent()->Add<BlobButton>(), emblemImage, priceLabel};
}

BlobButton& AddTextButton(GameObject& parent, std::string name, const Layout& layout,
                          std::string text, Color color) {
  return AddLabel(parent, std::move(name), layout,
                  {.text = std::move(text), .size = 26, .color = color})
      .gameObject()
      .Add<BlobButton>();
}

// Needs an Image on `button` and a descendant "face" with another, as AddSlab builds them. Caption
// and icon keep the colors chosen for them when the button was made.
void SetButtonColor(GameObject& button, Color color) {
  button.Get<Image>().SetColor(SideOf(color));
  button.FindChild("face")->Get<Image>().SetColor(color.Lighter(0.04F));
}

GameObject& AddBadge(GameObject& button, Icon icon, Color color) {
  // The offset is to the disc's middle, so with a radius of 19 it sticks out 10 past the right
  // edge and 12 above the top.
  GameObject& disc =
      AddImage(button, "badge", Anchored(anchor::kTopRight, {-9, -7}, {38, 38}),
               {.color = color, .radius = kRound, .border = 3, .borderColor = kWhite})
          .gameObject();
  AddSprite(disc, Stretched(7), Sprite::Of(icon));
  return disc;
}

GameObject& AddVideoBadge(GameObject& button) { return AddBadge(button, Icon::Play, kPink); }

GameObject& AddButtonColumn(GameObject& dialog, float top) {
  // `top` is a y coordinate relative to the top edge, so it is negative inside the dialog: -200
  // becomes an inset of 200.
  GameObject& column = AddWidget(dialog, "choices", Stretched(0, kPadding, 0, -top));
  column.Add<GridLayout>(
      {.columns = 1, .cellSize = kWideButton, .spacing = {0, 10}, .alignY = 0.5F});
  return column;
}

}  // namespace clamber
