/*
 * Checks what text layout and drawing produce by counting and measuring their output instead of
 * comparing images. The text and distance field tests run without the fixture and call their code
 * directly. The other two build widgets on the shared canvas, let CollectOverlay fill a DrawList,
 * and work on its batches, vertices and indices.
 */
#include <map>
#include <set>

#include "platform/ui/draw/distance_field.h"
#include "platform/ui/draw/draw_list.h"
#include "platform/ui/draw/overlay.h"
#include "platform/ui/label.h"
#include "widget_test.h"

namespace clamber {
namespace {

using DrawingTest = WidgetTest;

// Letters of one line share a baseline, so the number of different heights is the number of lines.
std::size_t LineCount(const TextLayout& layout) {
  std::set<float> baselines;
  for (const auto& letter : layout.letters()) baselines.insert(letter.origin.y);
  return baselines.size();
}

TEST(TextLayoutTest, WrapsAtSpacesAndShrinksWhatDoesNotFit) {
  // Wide enough for the two words at size 20, with 1 unit to spare.
  const float width = TextWidth("one two") * 20 + 1;
  TextLayout layout;
  layout.Update("one two one\né",
                {.box = {width, 200}, .size = 20, .wrap = true, .shrinkToFit = true});
  EXPECT_EQ(LineCount(layout), 3);
  EXPECT_EQ(layout.size(), 20);
  EXPECT_EQ(layout.letters().back().code, U'é');

  // Without wrapping, the line is about three times too wide at size 60, so it has to shrink to
  // about 20.
  layout.Update("one two", {.box = {width, 200}, .size = 60, .shrinkToFit = true});
  EXPECT_EQ(LineCount(layout), 1);
  EXPECT_NEAR(layout.size(), 20, 0.5);
}

TEST(DistanceFieldTest, MeasuresADiscToWithinAPixel) {
  constexpr int kSide = 41;
  std::vector<float> coverage;
  std::vector<float> expected;
  for (int i = 0; i < kSide * kSide; ++i) {
    expected.push_back(Distance(Vec2(i % kSide, i / kSide), Vec2(20, 20)) - 10);
    // Coverage is 0.5 on the edge and reaches 0 or 1 half a pixel from it, so it says nothing
    // direct about the depth of 10 at the centre.
    coverage.push_back(Clamp01(0.5F - expected.back()));
  }
  EXPECT_THAT(SignedDistances(coverage, {kSide, kSide}),
              testing::Pointwise(testing::FloatNear(1), expected));
}

TEST_F(DrawingTest, ShapesTextAndIconsShareOneBatchAndTheUnseenIsLeftOut) {
  for (int i = 0; i < 5; ++i) {
    GameObject& card = AddWidget(canvas, "card", Centered({100, 100}));
    card.Add<Image>({.radius = 10});
    AddWidget(card, "caption").Add<Label>({.text = "a b"});
    AddWidget(card, "icon").Add<Image>({.sprite = Sprite::Of(Icon::Star)});
  }
  // One card goes off the screen, one gets alpha 0 and the touch area is clear, which leaves three
  // cards to draw.
  canvas.children()[0]->Get<RectTransform>().config.position.x = 1000;
  canvas.children()[1]->Add<CanvasGroup>({.alpha = 0});
  AddWidget(canvas, "touch area").Add<Image>({.color = kClear});

  DrawList list;
  CollectOverlay(list);
  EXPECT_EQ(list.batches().size(), 1);
  // The card's shape, the letters a and b, and the icon; the space has no quad.
  constexpr int kQuadsPerCard = 4;
  EXPECT_EQ(list.vertices().size(), 3 * kQuadsPerCard * 4);
}

TEST_F(DrawingTest, ABigCardIsCoveredOnceAndOnlyItsRimNeedsTheField) {
  AddWidget(canvas, "card", Centered({398, 498})).Add<Image>({.radius = 19});
  DrawList list;
  CollectOverlay(list);

  std::map<DrawList::Shading, float> pixels;
  for (const DrawList::Batch& batch : list.batches()) {
    for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 3) {
      const auto at = [&](int corner) {
        return list.vertices()[list.indices()[i + corner]].position;
      };
      // Half the cross product is a triangle's area, so a part covered twice would show in the
      // sum.
      pixels[batch.shading] += Length(Cross(at(1) - at(0), at(2) - at(0))) / 2;
    }
  }
  // The plain part is inset by 20 on each side: 398 - 40 and 498 - 40. The rim reaches 1 beyond
  // the card, to 400 by 500.
  EXPECT_FLOAT_EQ(pixels[DrawList::Shading::Plain], 358 * 458);
  EXPECT_FLOAT_EQ(pixels[DrawList::Shading::Field], 400 * 500 - 358 * 458);
}

}  // namespace
}  // namespace clamber
