/*
 * Checks where FindClearPlace puts a notice so that it hides as little as possible of what is
 * around it. The fixture keeps the notice on a canvas of its own with sort order 20, over the
 * buttons and titles that tests add to the shared canvas. The tests change these surroundings and
 * then call Find, which runs a frame before it searches, and compare the top edge or the whole
 * rectangle.
 */
#include "platform/ui/clear_place.h"

#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "widget_test.h"

namespace clamber {
namespace {

/// On the 540 by 960 screen: the top edges of places along it, 8 units apart from the margin down.
constexpr float kTop = 950;
// The steps down from 950 pass 878, which is only 2 units under the button, and reach 870 after
// ten.
constexpr float kBelowATopButton = 870;  ///< Below 880, the button's bottom, by more than the gap.

class ClearPlaceTest : public WidgetTest {
 protected:
  ClearPlaceTest() { front.Add<Canvas>({.sortOrder = 20}); }

  ClearPlace Find(Rect now = {}, std::size_t nowSize = 0) {
    RunFrames();
    return FindClearPlace(notice, kRules, now, nowSize);
  }

  GameObject& AddButton(GameObject& parent, const Layout& layout) {
    GameObject& button = AddBox(parent, "button", layout);
    button.Add<Button>();
    return button;
  }

  GameObject& AddShade(bool stopsPresses) {
    GameObject& shade = AddBox(canvas, "shade", Stretched());
    // At alpha 0.6 the buttons still show through, so only raycastTarget decides whether the shade
    // puts them out of reach.
    shade.Get<Image>().config = {.color = kBlack.WithAlpha(0.6F), .raycastTarget = stopsPresses};
    return shade;
  }

  const ClearPlaceRules kRules{.sizes = {{480, 80}, {300, 60}}, .margin = 10, .gap = 10};
  const Layout kAtTheTop = Anchored(anchor::kTop, {0, -50}, {200, 60});
  GameObject& front = CreateObject("Front");
  GameObject& notice = AddBox(front, "notice", Centered({480, 80}));
};

TEST_F(ClearPlaceTest, ItTakesTheTopMiddleAndGoesBelowAButtonOrATitleThere) {
  const ClearPlace free = Find();
  // A width of 480 in the middle of 540 leaves 30 on both sides.
  EXPECT_EQ(free.rect, (Rect{{30, kTop - 80}, {510, kTop}}));
  EXPECT_EQ(free.size, 0);
  EXPECT_TRUE(free.hidesNothingItMustNot);

  GameObject& button = AddButton(canvas, kAtTheTop);
  EXPECT_EQ(Find().rect.max.y, kBelowATopButton);
  // With the button hidden, only the title can push the place down.
  button.SetActive(false);

  AddWidget(canvas, "title", kAtTheTop).Add<Label>({.text = "Settings", .size = 40, .outline = 5});
  // Its ink, not its widget.
  const float below = FindWidget("title").value().rect.min.y - kRules.gap;
  EXPECT_LE(Find().rect.max.y, below);
  // Places are 8 apart, so the highest one that clears the ink lies less than 8 under the limit.
  EXPECT_GT(Find().rect.max.y, below - 8);
}

TEST_F(ClearPlaceTest, OnlyAShadeThatStopsPressesTakesTheButtonsUnderItOutOfReach) {
  AddButton(canvas, kAtTheTop);
  GameObject& passing = AddShade(false);
  EXPECT_EQ(Find().rect.max.y, kBelowATopButton);
  passing.SetActive(false);

  AddShade(true);
  EXPECT_EQ(Find().rect.max.y, kTop);
  // What lies over the shade counts again.
  AddButton(canvas, kAtTheTop);
  EXPECT_EQ(Find().rect.max.y, kBelowATopButton);
}

TEST_F(ClearPlaceTest, WhatIsInFrontIsKeptClearOfWhateverItIs) {
  GameObject& banner = CreateObject("Banner");
  banner.Add<Canvas>({.sortOrder = 800});
  // Order 800 is over the notice's 20. The strip is no button, and still it pushes the place down.
  AddBox(banner, "strip", kAtTheTop);
  EXPECT_EQ(Find().rect.max.y, kBelowATopButton);
}

TEST_F(ClearPlaceTest, ASmallerSizeOnlyWhereTheLargerHidesAButton) {
  // Two columns of buttons, with room for only the smaller size between them.
  AddButton(canvas, Anchored(anchor::kLeft, {55, 0}, {110, 900}));
  // The columns cover x 0 to 110 and 430 to 540. Less the gap of 10 on both sides, 120 to 420 is
  // left, exactly the 300 of size 1.
  AddButton(canvas, Anchored(anchor::kRight, {-55, 0}, {110, 900}));
  const ClearPlace between = Find();
  EXPECT_EQ(between.size, 1);
  EXPECT_TRUE(between.hidesNothingItMustNot);
  EXPECT_EQ(between.rect, (Rect{{120, kTop - 60}, {420, kTop}}));

  // Where nothing is clear, the least hidden.
  AddButton(canvas, Centered({120, 940}));
  // The new button spans x 210 to 330 and leaves 100 units on either side, too narrow for both
  // sizes.
  EXPECT_FALSE(Find().hidesNothingItMustNot);
}

TEST_F(ClearPlaceTest, ItStaysWhereItIsUnlessThatHidesAButtonOrAnotherPlaceIsClearlyBetter) {
  const Rect near{{30, kBelowATopButton - 80}, {510, kBelowATopButton}};
  // The top is 80 units above this place, too little to move for, but 480 above the far one.
  EXPECT_EQ(Find(near).rect, near);
  const Rect far = near.Moved({0, -400});
  EXPECT_EQ(Find(far).rect.max.y, kTop);

  // It spans y 810 to 850, inside the near place at 790 to 870, and stays 20 below the place at
  // the top.
  AddButton(canvas, Centered({60, 40}, {0, 350}));
  EXPECT_EQ(Find(near).rect.max.y, kTop) << "It moves off a button that comes up under it";
}

}  // namespace
}  // namespace clamber
