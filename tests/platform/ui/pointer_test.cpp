/*
 * Checks how touches find their widget and what it then hears. PressTargetAt tells which object
 * would take a press, while Tap, Press, MoveTo and Release act out a finger. The fixture's target
 * sits in the middle of the canvas with a Recorder, whose log shows the events in their order.
 * Tests put covers, lists, fields and a second canvas around or over it.
 */
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/raycast.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/widget_query.h"
#include "widget_test.h"

namespace clamber {
namespace {

using testing::ElementsAre;

class Recorder final : public Component, public IPointerHandler {
 public:
  // An event adds its word and a space. Tests empty it with std::exchange between two gestures.
  std::string heard;

 private:
  void OnPointerDown(const PointerEvent&) override { heard += "down "; }
  void OnPointerUp(const PointerEvent&) override { heard += "up "; }
  void OnPointerClick(const PointerEvent&) override { heard += "click "; }
  void OnPointerExit(const PointerEvent&) override { heard += "exit "; }
};

class PointerTest : public WidgetTest {
 protected:
  GameObject& target = AddBox(canvas, "target", Centered({100, 100}));
  Recorder& recorder = target.Add<Recorder>();
};

TEST_F(PointerTest, AClickNeedsThePressAndTheReleaseOnTheWidget) {
  Tap(kMiddle);
  EXPECT_EQ(std::exchange(recorder.heard, {}), "down up click ");

  // A release outside the widget still sends up, but no click.
  Press(kMiddle);
  MoveTo({0, 0});
  Release();
  EXPECT_EQ(std::exchange(recorder.heard, {}), "down exit up ");

  // A press that began elsewhere tells the widget nothing, even when it is released there.
  Press({0, 0});
  MoveTo(kMiddle);
  Release();
  EXPECT_EQ(recorder.heard, "");
}

TEST_F(PointerTest, HitsFollowTheWindowAndTheWidgetsScale) {
  Screen::Resize({1080, 2400});
  // At scale 2 the target spans x 440 to 640 and y 1100 to 1300, so the two points lie 1 pixel
  // inside and 1 pixel outside its right edge.
  EXPECT_EQ(PressTargetAt({639, 1299}), &target);
  EXPECT_EQ(PressTargetAt({641, 1200}), nullptr);
  // A scale of 0 has no inverse that could lead back to a local point, so not even the centre may
  // be hit.
  target.SetLocalScale(0);
  EXPECT_EQ(PressTargetAt({540, 1200}), nullptr);
}

TEST_F(PointerTest, OnlyRaycastTargetsCoverAndAChildPassesThePressUp) {
  GameObject& child = AddBox(target, "child", Stretched());
  child.Get<Image>().config.raycastTarget = true;
  GameObject& cover = AddBox(canvas, "cover", Stretched());
  // The child lies over the target but has no handler, so the press goes up to its parent.
  EXPECT_EQ(PressTargetAt(kMiddle), &target);

  cover.Get<Image>().config.raycastTarget = true;
  EXPECT_EQ(PressTargetAt(kMiddle), nullptr);
  EXPECT_THAT(RaycastCanvas(canvas.Get<Canvas>(), kMiddle),
              ElementsAre(Ref<GameObject>(cover), Ref<GameObject>(child), Ref<GameObject>(target)));

  // The group lets touches through the cover, whereas interactable = false on the canvas keeps the
  // target under it from taking them.
  cover.Add<CanvasGroup>({.blocksRaycasts = false});
  EXPECT_EQ(PressTargetAt(kMiddle), &target);
  canvas.Add<CanvasGroup>({.interactable = false});
  EXPECT_EQ(PressTargetAt(kMiddle), nullptr);
}

TEST_F(PointerTest, SortOrderDecidesBetweenCanvases) {
  GameObject& other = CreateObject("Other");
  GameObject& rival = AddBox(other, "rival", Stretched());
  rival.Add<Button>();
  // The rival was made later and fills the screen, yet its lower order puts it behind, so it gets
  // only what misses the target.
  other.Add<Canvas>({.sortOrder = -1});
  EXPECT_EQ(PressTargetAt(kMiddle), &target);
  EXPECT_EQ(PressTargetAt({5, 5}), &rival);
}

TEST_F(PointerTest, AHandlerMayDestroyItsOwnWidget) {
  GameObject& doomed = AddBox(canvas, "doomed", Stretched());
  // The click comes during the press, so the widget is gone before the release, which must not
  // reach the target underneath.
  doomed.Add<Button>({.clickOnPress = true}).onClick.Listen(canvas, [&doomed] {
    DestroyImmediately(doomed);
  });
  doomed.Add<Recorder>();
  Tap(kMiddle);
  EXPECT_EQ(recorder.heard, "");
}

TEST_F(PointerTest, ADragInAListScrollsInsteadOfClickingAndStopsAtTheEnds) {
  GameObject& window = AddBox(canvas, "list", Centered({200, 200}));
  GameObject& content = AddWidget(window, "content", Band(1, 500));
  const auto& list = window.Add<ScrollView>({.content = content.Get<RectTransform>()});
  auto& row = AddBox(content, "row", Band(1, 400)).Add<Recorder>();
  // The row goes on below the window, whose lower edge is at 380, and this point is at 330.
  EXPECT_EQ(PressTargetAt(kMiddle - Vec2(0, 150)), nullptr) << "clipped by the window";

  Press(kMiddle);
  // A move of 5 is still a tap; one of 50 turns the press into a drag, and the row hears no click.
  MoveTo(kMiddle + Vec2(0, 5));
  Release();
  EXPECT_EQ(std::exchange(row.heard, {}), "down up click ");

  Press(kMiddle);
  MoveTo(kMiddle + Vec2(0, 50));
  EXPECT_EQ(list.offset(), 50);
  Release();
  EXPECT_EQ(row.heard, "down up ");
  RunSeconds(2);
  // The end is the content's 500 less the window's 200.
  EXPECT_EQ(list.offset(), 300) << "the fling carries it to the end";
}

TEST_F(PointerTest, AnInputFieldTakesTypingOnlyWhileFocused) {
  auto& field = AddBox(canvas, "field", Band(0, 50)).Add<InputField>();
  const auto type = [this](std::string_view text) {
    InputFeed::Text(text);
    RunFrames();
  };
  type("no");
  Tap({100, 20});
  type("café");
  // The é takes two bytes in UTF-8 and must go as one letter.
  InputFeed::KeyDown(Key::Backspace);
  RunFrames();
  // A tap elsewhere takes the focus away.
  Tap(kMiddle);
  type("no");
  EXPECT_EQ(field.text(), "caf");
}

TEST_F(PointerTest, TheQueryTellsWhatIsVisibleAndWhatATapWouldReach) {
  AddWidget(target, "caption").Add<Label>({.text = "Go"});
  AddWidget(canvas, "score").Add<Label>().SetText(-12);
  AddBox(canvas, "off", Band(0, 50)).Add<Button>({.interactable = false});
  // At 900 right of the middle it is off the screen, so the query leaves it out.
  AddBox(canvas, "away", Centered({10, 10}, {900, 0})).Add<Button>();

  std::vector<std::string> seen;
  for (const WidgetInfo& widget : VisibleWidgets()) {
    seen.push_back(widget.name + ":" + widget.text + (widget.tappable ? "!" : ""));
  }
  // The target's text comes from its caption, which is not listed itself. The disabled button is
  // listed, but without the mark for tappable.
  EXPECT_THAT(seen, ElementsAre("target:Go!", "score:-12", "off:"));

  // Covered, the target is still found but not tappable; inactive, it is not found at all.
  AddWidget(canvas, "cover").Add<Image>({.raycastTarget = true});
  EXPECT_FALSE(FindWidget("target")->tappable);
  target.SetActive(false);
  EXPECT_FALSE(FindWidget("target"));
}

}  // namespace
}  // namespace clamber
