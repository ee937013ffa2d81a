/*
 * Composes canvases, images, labels and larger widgets such as dialogs, counters and joysticks.
 * AddImage and AddLabel create a child with a layout and put one component on it, and the larger
 * builders nest these and then attach the behavior, passing it references to the parts it moves or
 * fills. Children are added from back to front, so the order of calls within a builder decides
 * what covers what.
 */
#include "content/ui/kit.h"

#include <utility>

#include "common/ui/popup.h"
#include "content/ui/idle_motion.h"
#include "content/ui/modal_shade.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/joystick.h"
#include "platform/ui/slider.h"

namespace clamber {

using namespace theme;

GameObject& CreateCanvas(std::string name, int sortOrder) {
  GameObject& root = CreateObject(std::move(name));
  root.Add<Canvas>({.sortOrder = sortOrder});
  return root;
}

GameObject& AddWorldCanvas(GameObject& parent, std::string name, Vec3 localPosition, Vec2 size) {
  GameObject& root = AddWidget(parent, std::move(name), Centered(size));
  // Set after the widget is made, since the centered layout carries only the size.
  root.SetLocalPosition(localPosition);
  root.Add<Canvas>({.space = CanvasSpace::World});
  return root;
}

WorldText& KeepReadable(GameObject& widget, WorldText::Kind kind) {
  // The group is added to the same object as the WorldText that uses it, so each readable widget
  // fades apart from its siblings.
  return widget.Add<WorldText>({.kind = kind, .group = widget.Add<CanvasGroup>()});
}

WorldTextKeeper& AddTextKeeper(WorldTextKeeper::Config clearOf) {
  // Overwrites whatever `top` the caller passed; the other members are kept as given.
  clearOf.top = kTopBarDepth;
  return CreateObject("World text").Add<WorldTextKeeper>(std::move(clearOf));
}

Image& AddImage(GameObject& parent, std::string name, const Layout& layout, Image::Config image) {
  return AddWidget(parent, std::move(name), layout).Add<Image>(std::move(image));
}

Image& AddSprite(GameObject& parent, const Layout& layout, Sprite sprite) {
  // The fixed name "icon" is relied on by callers that look the image up later to swap its sprite.
  return AddImage(parent, "icon", layout, {.sprite = std::move(sprite)});
}

Label& AddLabel(GameObject& parent, std::string name, const Layout& layout, Label::Config label) {
  return AddWidget(parent, std::move(name), layout).Add<Label>(std::move(label));
}

Label& AddTitle(GameObject& parent, std::string name, const Layout& layout, std::string text,
                float size, Color color) {
  // Weight, outline and drop are shares of the type size, so titles look alike at any size. At 40
  // the outline is 5.28 and the drop 2.8.
  return AddLabel(parent, std::move(name), layout,
                  {.text = std::move(text),
                   .size = size,
                   .color = color,
                   .weight = size * 0.012F,
                   .outline = size * 0.132F,
                   .outlineColor = kInk,
                   .drop = size * 0.07F});
}

Label& AddParagraph(GameObject& parent, std::string name, const Layout& layout, std::string text,
                    float size) {
  return AddLabel(parent, std::move(name), layout,
                  {.text = std::move(text), .size = size, .color = kInk, .wrap = true});
}

GameObject& AddCard(GameObject& parent, std::string name, const Layout& layout, Color color) {
  // A shadow straight below the card, with no blur set, reads as the thickness of the sheet.
  const DropShadow thickness{.color = Lerp(color, kPurple, 0.3F).Darker(0.1F), .offset = {0, -8}};
  return AddImage(parent, std::move(name), layout,
                  {.color = color, .radius = 34, .shadow = thickness, .raycastTarget = true})
      .gameObject();
}

// Shades in two parts: a stretched image in the parent's canvas, and a strip in a canvas of its
// own for the ad banner. ModalShade receives both.
GameObject& AddDimmer(GameObject& parent, std::string name) {
  constexpr Color kShade = kInk.WithAlpha(0.66F);
  // Its children stay centred, since it reaches equally far past both ends of the canvas.
  constexpr float kPastTheInset = -200;
  // Negative insets push the image 200 units past the top and bottom of the canvas, so it also
  // covers the screen beyond the inset.
  Image& shade = AddImage(parent, std::move(name), Stretched(0, kPastTheInset, 0, kPastTheInset),
                          {.color = kShade, .raycastTarget = true});
  GameObject& dimmer = shade.gameObject();
  GameObject& over = AddWidget(dimmer, "banner-shade");
  // The order is one above the banner's, because the first image sorts with its parent's canvas
  // and cannot cover the banner. The strip has to ignore the inset to reach the banner's place.
  over.Add<Canvas>({.sortOrder = Canvas::kBannerOrder + 1, .aboveInset = false});
  Image& strip =
      AddImage(over, "banner-strip", Band(0, 0), {.color = kShade, .raycastTarget = true});
  // Added last, as it needs both images.
  dimmer.Add<ModalShade>({.shade = shade, .bannerStrip = strip});
  return dimmer;
}

GameObject& AddDialog(GameObject& parent, std::string title, Vec2 size, Color ribbon) {
  GameObject& card = AddCard(parent, "dialog", Centered(size));
  // The popup scales the card itself, so ribbon, title and whatever the caller adds to the card
  // grow with it.
  card.Add<Popup>({.rectTransform = card, .startScale = 0.7F});

  // The ribbon's middle is 6 above the card's top edge, so at 76 high it reaches 32 down into the
  // card, and 39 with its shadow. It leaves 50 units of the card free on either side.
  GameObject& band = AddImage(card, "ribbon", Anchored(anchor::kTop, {0, 6}, {size.x - 100, 76}),
                              {.color = ribbon.Lighter(0.14F),
                               .radius = 26,
                               .bottomTint = kWhite.Darker(0.08F),
                               .shadow = {.color = ribbon.Darker(0.3F), .offset = {0, -7}}})
                         .gameObject();
  AddTitle(band, "title", Stretched(16, 2, 16, 0), std::move(title), 40);
  return card;
}

void AddEmblem(GameObject& dialog, Vec2 position, Sprite picture) {
  GameObject& disc = AddImage(dialog, "emblem", Anchored(anchor::kTop, position, {136, 136}),
                              {.color = kWell, .radius = kRound})
                         .gameObject();
  // An inset of 18 on a disc of 136 leaves the picture 100 across. Only the picture swells; the
  // disc stays still.
  AddSprite(disc, Stretched(18), std::move(picture)).gameObject().Add<IdleMotion>({.swell = 0.04F});
}

Layout CounterSlot(int slot) {
  constexpr float kGap = 12;
  // The distance from the right edge to the counter's near side. Slots are 142 + 12 = 154 apart,
  // so the middle of slot 0 is kMargin + 71 from the edge and that of slot 1 kMargin + 225.
  const float fromEdge = kMargin + static_cast<float>(slot) * (kCounterSize.x + kGap);
  return Anchored(anchor::kTopRight, {-fromEdge - kCounterSize.x / 2, -kTopRow}, kCounterSize);
}

Label& AddCounter(GameObject& parent, std::string name, const Layout& layout, Sprite emblem) {
  // The capsule is always named "counter"; the caller's name goes to the label inside it.
  GameObject& pill =
      AddImage(parent, "counter", layout, {.color = kInk.WithAlpha(0.78F), .radius = kRound})
          .gameObject();
  AddSprite(pill, Anchored(anchor::kLeft, {28, 0}, {40, 40}), std::move(emblem));
  // The emblem's middle is at 28 and it is 40 wide, so it ends at 48. The label's left inset of 52
  // leaves 4 units between them.
  return AddLabel(pill, std::move(name), Stretched(52, 0, 16, 0), {.text = "0", .size = 29});
}

Slider& AddProgressBar(GameObject& parent, const Layout& layout, Color color) {
  GameObject& track =
      AddImage(parent, "progress", layout, {.color = kInk, .radius = kRound}).gameObject();
  // The groove is inset by 4 so that the dark track stays visible as a border around the fill,
  // even when the bar is full.
  Image& fill = AddImage(
      AddWidget(track, "groove", Stretched(4)), "fill", Stretched(),
      {.color = color.Lighter(0.2F), .radius = kRound, .bottomTint = kWhite.Darker(0.14F)});
  return track.Add<Slider>({.fill = fill.gameObject().Get<RectTransform>()});
}

Joystick& AddJoystick(GameObject& parent, JoystickKind kind, float height) {
  const char* name = kind == JoystickKind::Fixed ? "joystick-fixed" : "joystick";
  // The image is clear and as large as the parent: it is the joystick's area, and only the ring
  // and knob inside it are drawn.
  GameObject& area = AddImage(parent, name, Stretched(), {.color = kClear}).gameObject();
  GameObject& base =
      AddImage(area, "base", Anchored(anchor::kBottom, {0, height}, Vec2(kStickRing)),
               {.color = kWhite,
                .radius = kRound,
                .border = 4,
                .borderColor = kWhite.WithAlpha(0.75F),
                .shadow = {.color = kInk.WithAlpha(0.18F)},
                .hollow = true})
          .gameObject();
  // A child of the ring, so it travels along when the ring is moved, and its own position is the
  // deflection from the ring's middle.
  Image& handle =
      AddImage(base, "handle", Centered(Vec2(kStickKnob)),
               {.radius = kRound,
                .bottomTint = kWell.Darker(0.08F),
                .shadow = {.color = kInk.WithAlpha(0.35F), .offset = {0, -5}, .blur = 12}});
  // The range of 48 lets the knob, with a radius of 36, reach 84 from the middle, 6 past the
  // ring's radius of 78.
  return area.Add<Joystick>({.kind = kind,
                             .base = base.Get<RectTransform>(),
                             .handle = handle.gameObject().Get<RectTransform>(),
                             .range = kStickThrow});
}

}  // namespace clamber
