/*
 * Checks where widgets land on the screen for anchors, insets, transforms, grids, sliders and
 * world canvases. The tests build a small tree, change the screen or a component, and compare
 * rectangles in screen pixels. They run no frames in between, so a placement has to be right as
 * soon as it is asked for.
 */
#include "platform/render/camera.h"
#include "platform/ui/grid_layout.h"
#include "platform/ui/slider.h"
#include "widget_test.h"

namespace clamber {
namespace {

using LayoutTest = WidgetTest;

TEST_F(LayoutTest, AnchorsFollowTheScreenAtAnySizeAndShape) {
  const GameObject& corner =
      AddWidget(canvas, "corner", Anchored(anchor::kTopRight, {-60, -40}, {100, 60}));
  // The canvas is laid out for 540 by 960 and scaled by the smaller ratio: 2 at 1080 by 2400,
  // where the height alone would give 2.5, and 0.75 at 1280 by 720.
  const std::pair<Vec2Int, Rect> cases[] = {
      {{540, 960}, {{430, 890}, {530, 950}}},
      {{1080, 2400}, {{860, 2260}, {1060, 2380}}},
      {{1280, 720}, {{1197.5F, 667.5F}, {1272.5F, 712.5F}}},
  };
  for (const auto& [size, expected] : cases) {
    Screen::Resize(size);
    EXPECT_LT(Distance(RectOf(corner).min, expected.min), 0.01F) << size.x;
    EXPECT_LT(Distance(RectOf(corner).max, expected.max), 0.01F) << size.x;
  }
}

TEST_F(LayoutTest, TheBottomInsetIsKeptFreeUnlessACanvasAsksForIt) {
  // The margins are left, bottom, right and top. The inset adds to the bottom one, 20 + 50 = 70,
  // and leaves the top at 920.
  const GameObject& sheet = AddWidget(canvas, "sheet", Stretched(10, 20, 30, 40));
  Canvas::SetBottomInset(50);
  EXPECT_EQ(RectOf(sheet), (Rect{{10, 70}, {510, 920}}));
  canvas.Get<Canvas>().config.aboveInset = false;
  EXPECT_EQ(RectOf(sheet), (Rect{{10, 20}, {510, 920}}));
}

TEST_F(LayoutTest, ScaleAndRotationApplyAboutThePivotAndReachChildren) {
  GameObject& arm = AddWidget(canvas, "arm", {.pivot = anchor::kLeft, .size = {100, 20}});
  // The tip is 100 from the pivot at the arm's left end. Scaled by 2 and turned by 90 degrees, it
  // is 200 above the middle.
  auto& tip = AddWidget(arm, "tip", Anchored(anchor::kRight, {}, {2, 2})).Get<RectTransform>();
  arm.SetLocalScale(2);
  arm.SetLocalRotation(AngleAxis(90, kForward));
  EXPECT_LT(Distance(tip.screenRect().center(), kMiddle + Vec2(0, 200)), 0.01F);

  // A screen position has to be carried back through the arm's scale and rotation.
  tip.SetScreenPosition({15, 25});
  EXPECT_LT(Distance(tip.screenRect().center(), Vec2(15, 25)), 0.01F);
}

TEST_F(LayoutTest, AGridSkipsHiddenChildrenAndCentresEachRow) {
  GameObject& area = AddWidget(canvas, "grid");
  const auto& grid = area.Add<GridLayout>(
      {.columns = 2, .cellSize = {100, 50}, .spacing = {20, 10}, .padding = 5});
  for (int i = 0; i < 4; ++i) AddWidget(area, "cell");
  area.children()[1]->SetActive(false);

  // A row of two is 100 + 20 + 100 = 220 wide, so it starts at (540 - 220) / 2 = 160. The last
  // child is alone in its row and starts at 220.
  EXPECT_EQ(RectOf(*area.children()[0]), (Rect{{160, 905}, {260, 955}}));
  EXPECT_EQ(RectOf(*area.children()[2]), (Rect{{280, 905}, {380, 955}}));
  EXPECT_EQ(RectOf(*area.children()[3]), (Rect{{220, 845}, {320, 895}}));
  // Two rows of 50, the spacing of 10 and the padding of 5 twice.
  EXPECT_EQ(grid.contentHeight(), 120);
}

TEST_F(LayoutTest, ASliderStretchesItsFillAndHidesItWhenEmpty) {
  GameObject& track = AddWidget(canvas, "track", Centered({200, 20}));
  GameObject& fill = AddWidget(track, "fill");
  auto& slider = track.Add<Slider>({.fill = fill.Get<RectTransform>(), .value = 0.25F});
  // A quarter of the track's 200 is 50, counted from its left edge at 170.
  EXPECT_EQ(RectOf(fill), (Rect{{170, 470}, {220, 490}}));
  slider.SetValue(-3);
  EXPECT_FALSE(fill.activeSelf());
}

TEST_F(LayoutTest, AWorldCanvasIsWhereTheCameraSeesItAndNowhereWhenBehindIt) {
  const auto& camera = CreateObject("Camera", {0, 4, -10}, Euler(20, 0, 0)).Add<Camera>();
  GameObject& sign = CreateObject("Sign", {1, 2, 3}, Euler(0, 30, 0));
  sign.Add<Canvas>({.space = CanvasSpace::World});
  // On a world canvas 100 units make one world unit, so this is the point 1, 0.5 in the sign's own
  // space.
  const GameObject& dot = AddWidget(sign, "dot", Centered({}, {100, 50}));

  const Vec2 expected = camera.WorldToScreenPoint(sign.TransformPoint({1, 0.5F, 0}));
  EXPECT_LT(Distance(RectOf(dot).center(), expected), 0.05F);

  // This is behind the camera at z -10, and the empty clip is what tells that nothing shows.
  sign.SetPosition({0, 4, -20});
  EXPECT_TRUE(PlacementOf(dot).clip.empty());
}

}  // namespace
}  // namespace clamber
