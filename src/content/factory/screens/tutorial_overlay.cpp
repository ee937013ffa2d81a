/*
 * Builds the pointers that a tutorial step uses to show where to go or what to press, and hands
 * them to one TutorialPointer. The world half is a marker with a trigger, a bobbing arrow and a
 * caption on a billboard; the screen half is an overlay with an edge arrow and a hint by the build
 * panel. Both captions start blank.
 */
#include "content/factory/hall/scenery.h"
#include "content/factory/screens/factory_screens.h"
#include "content/ui/kit.h"
#include "factory/tutorial/tutorial_pointer.h"
#include "factory/tutorial/world_pointer.h"
#include "platform/animation/animator.h"
#include "platform/animation/easing.h"
#include "platform/ui/canvas.h"

namespace clamber {
namespace {

constexpr float kBobPeriod = 0.8F;  ///< Seconds.
constexpr Vec2 kArrowSize{140, 140};
constexpr float kArrowHeight = 90;  ///< Of its middle over the target, in the marker's units.
constexpr float kArrowBob = 0.12F;  ///< Of its height, either way.

// The offset is worked out afresh from the time and set, not added, so the bob cannot drift. It
// takes over the widget's local position, so nothing else should write that.
void MakeBob(GameObject& widget, float height) {
  const auto bob = [widget = Ref<GameObject>(widget), height](const Animator&, float time) {
    widget->SetLocalPosition(kUp * height * Wave(time, kBobPeriod));
  };
  widget.Add<Animator>({.states = {{"bob", bob}}});
}

/// It points down.
void AddArrow(GameObject& parent, const Layout& layout) {
  GameObject& disc = AddImage(parent, "arrow", layout,
                              {.color = theme::kPink,
                               .radius = kRound,
                               .border = layout.size.x * 0.07F,
                               .borderColor = kWhite})
                         .gameObject();
  AddSprite(disc, Stretched(layout.size.x * 0.16F), Sprite::Of(Icon::ArrowDown));
  MakeBob(disc, layout.size.y * kArrowBob);
}

}  // namespace

meta::TutorialPointer& AddTutorialPointer(GameObject& canvas, GameObject& world) {
  GameObject& marker = world.AddChild("Tutorial marker");
  hall::AddStandingTrigger(marker, 0.6F);
  GameObject& sign = AddBillboard(marker, "Marker", {}, {100, 100});
  sign.Get<Canvas>().config.sortOrder = 1;
  AddArrow(sign, Centered(kArrowSize, {0, kArrowHeight}));
  Label& text = AddTitle(sign, "tutorial-text", Centered({760, 190}, {0, -190}), "", 70);
  text.config.align = anchor::kTop;
  // It keeps off the arrow wherever the arrow bobs to.
  const Vec2 reach = kArrowSize * Vec2(0.5F, 0.5F + kArrowBob);
  // The arrow covers 20 to 160 above the target and bobs 140 * 0.12 = 16.8 either way, so the
  // kept-off area runs from 3.2 to 176.8.
  KeepReadable(text.gameObject(), WorldText::Kind::Caption).config.around =
      Rect::Around({0, kArrowHeight}, 2.0F * reach);

  GameObject& overlay = AddWidget(canvas, "Tutorial");
  GameObject& edgeArrow = AddWidget(overlay, "Edge arrow", Centered({64, 64}));
  // The bob acts on this inner disc, which leaves the outer widget, handed over as `uiPointer`,
  // free to be placed.
  AddArrow(edgeArrow, Centered({64, 64}));

  // Has no size of its own: the icon and the text are placed from a point at the build panel's
  // height.
  GameObject& hand =
      AddWidget(overlay, "Build hint", Anchored(anchor::kBottom, {0, kBuildPanelHeight}, {}));
  MakeBob(AddSprite(hand, Centered({84, 84}, {140, -50}), theme::OutlinedIcon(Icon::Touch))
              .gameObject(),
          8);

  Label& handText = AddTitle(hand, "build-hint", Centered({400, 50}, {0, 84}), "", 34);

  return overlay.Add<meta::TutorialPointer>(
      {.worldPointer = marker.Add<meta::WorldPointer>({.canvas = sign.Get<Canvas>()}),
       .worldPointerText = text,
       .uiPointer = edgeArrow.Get<RectTransform>(),
       .buttonPointer = hand,
       .buttonPointerText = handText,
       .screenBoundOffset = 0.78F});
}

}  // namespace clamber
