#include <vector>

#include "content/factory/hall/scenery.h"
#include "content/factory/screens/factory_screens.h"
#include "content/factory/screens/stay_on_screen.h"
#include "content/ui/kit.h"
#include "factory/tutorial/tutorial_pointer.h"
#include "factory/tutorial/world_pointer.h"
#include "gameplay/hints/hint_band.h"
#include "platform/animation/animator.h"
#include "platform/animation/easing.h"
#include "platform/core/time.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"

namespace clamber {
namespace {

constexpr float kBobPeriod = 0.8F;  ///< Seconds.

void MakeBob(GameObject& widget, float height) {
  const auto bob = [widget = Ref<GameObject>(widget), height](const Animator&, float time) {
    widget->SetLocalPosition(kUp * height * Wave(time, kBobPeriod));
  };
  widget.Add<Animator>({.states = {{"bob", bob}}});
}

/// Makes room for the pointer's caption, after it has faded at the screen's bars: it hides the
/// signs, tags and dials in the hall that it would be printed over, and itself gives way to the
/// build button's hint, which says what to do on the spot.
class CaptionRoom final : public Component {
 public:
  struct Config {
    Ref<Label> caption;
    Ref<CanvasGroup> captionGroup;
    Ref<GameObject> buttonHint;
  } config;

  [[nodiscard]] int executionOrder() const override { return kAfterBars; }

 private:
  static constexpr int kAfterBars = 1001;
  static constexpr float kFadeSeconds = 0.15F;

  void OnLateUpdate() override {
    if (!_found) {
      _found = true;
      // Their bands set their alpha anew each frame, before this.
      Scenes::top().ForEachInChildren<HintBand>([this](const HintBand& band) {
        if (band.config.canvasGroup == config.captionGroup) return;
        GameObject& group = band.config.canvasGroup->gameObject();
        // A sign's face may slide in from the screen's edge, away from its canvas.
        const GameObject* face = group.FindChild("Sign face");
        _signs.push_back({band.config.canvasGroup, face != nullptr ? *face : group});
      });
    }
    const bool givesWay = config.buttonHint->activeInHierarchy();
    _shown = MoveTowards(_shown, givesWay ? 0 : 1, Time::delta() / kFadeSeconds);
    CanvasGroup& own = *config.captionGroup;
    own.SetAlpha(own.alpha() * _shown);

    const Label& caption = *config.caption;
    if (!caption.isLive() || caption.text().empty() || own.alpha() <= 0) return;
    Placement ink = PlacementOf(caption.gameObject());
    ink.rect = caption.InkRect(ink);
    if (ink.rect.empty()) return;
    const Rect covered = ink.screenRect();
    for (const Sign& sign : _signs) {
      if (!sign.group || !sign.group->isLive() || !sign.drawn) continue;
      const Rect common = covered.Intersection(PlacementOf(*sign.drawn).screenRect());
      if (!common.empty()) sign.group->SetAlpha(0);
    }
  }

  struct Sign {
    Ref<CanvasGroup> group;
    Ref<const GameObject> drawn;  ///< Where it shows, which the group fades.
  };
  std::vector<Sign> _signs;
  bool _found = false;
  float _shown = 1;
};

/// It points down.
void AddArrow(GameObject& parent, const Layout& layout) {
  GameObject& disc = AddImage(parent, "arrow", layout,
                              {.color = theme::kPink,
                               .radius = kRound,
                               .border = layout.size.x * 0.07F,
                               .borderColor = kWhite})
                         .gameObject();
  AddSprite(disc, Stretched(layout.size.x * 0.16F), Sprite::Of(Icon::ArrowDown));
  MakeBob(disc, layout.size.y * 0.12F);
}

}  // namespace

meta::TutorialPointer& AddTutorialPointer(GameObject& canvas, GameObject& world) {
  GameObject& marker = world.AddChild("Tutorial marker");
  hall::AddStandingTrigger(marker, 0.6F);
  GameObject& sign = AddBillboard(marker, "Marker", {}, {100, 100});
  sign.Get<Canvas>().config.sortOrder = 1;
  AddArrow(sign, Centered({140, 140}, {0, 90}));
  Label& text = AddTitle(sign, "tutorial-text", Centered({760, 190}, {0, -190}), "", 70);
  text.config.align = anchor::kTop;
  text.gameObject().Add<StayOnScreen>({.canvas = sign.Get<Canvas>(), .label = text});

  GameObject& overlay = AddWidget(canvas, "Tutorial");
  GameObject& edgeArrow = AddWidget(overlay, "Edge arrow", Centered({64, 64}));
  AddArrow(edgeArrow, Centered({64, 64}));

  GameObject& hand =
      AddWidget(overlay, "Build hint", Anchored(anchor::kBottom, {0, kBuildPanelHeight}, {}));
  MakeBob(AddSprite(hand, Centered({84, 84}, {140, -50}), theme::OutlinedIcon(Icon::Touch))
              .gameObject(),
          8);

  Label& handText = AddTitle(hand, "build-hint", Centered({400, 50}, {0, 84}), "", 34);
  // Slid in from the bars, it would hide its own arrow.
  const Ref<CanvasGroup> textGroup = KeepBetweenBars(text.gameObject(), false).config.canvasGroup;
  text.gameObject().Add<CaptionRoom>(
      {.caption = text, .captionGroup = textGroup, .buttonHint = hand});

  return overlay.Add<meta::TutorialPointer>(
      {.worldPointer = marker.Add<meta::WorldPointer>({.canvas = sign.Get<Canvas>()}),
       .worldPointerText = text,
       .uiPointer = edgeArrow.Get<RectTransform>(),
       .buttonPointer = hand,
       .buttonPointerText = handText,
       .screenBoundOffset = 0.78F});
}

}  // namespace clamber
