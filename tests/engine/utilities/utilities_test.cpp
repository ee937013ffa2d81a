/*
 * Tests small helpers one at a time: angle wrapping, random draws, sorted insertion and the debug
 * labels.
 */
#include <map>

#include "engine/debug/fps_display.h"
#include "engine/utilities/angles.h"
#include "engine/utilities/intelligent_random.h"
#include "engine/utilities/sorted_list.h"
#include "platform/scene/scene.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using testing::ElementsAre;
using UtilitiesTest = AppTest;

// Results lie from -180 up to but not including 180: 270 - 360 = -90, and 180 itself wraps to
// -180.
static_assert(ResetAngle(270) == -90 && ResetAngle(180) == -180 && ResetAngle(179) == 179);

TEST_F(UtilitiesTest, WeightedDrawsFollowTheirPercents) {
  std::map<int, int> counts;
  for (int i = 0; i < 2000; ++i) ++counts[IntelligentRandom::CustomRandom({{7, 30}, {9, 70}})];
  // One standard deviation is sqrt(2000 * 0.3 * 0.7), about 20.5, so 70 allows roughly 3.4 of them
  // and chance rarely fails the test.
  EXPECT_NEAR(counts[7], 600, 70);
  EXPECT_EQ(counts[7] + counts[9], 2000);

  EXPECT_THAT(
      [] {
        IntelligentRandom::CustomRandom({{7, 0}});
      },
      testing::ThrowsMessage<ArgumentError>(
          "The data random is not right, please give total 100 right percents"));
}

TEST_F(UtilitiesTest, DrawsWithoutRepeatsLeaveAtLeastOneValue) {
  const std::vector values{1, 2, 3};
  for (int i = 0; i < 20; ++i) {
    const auto picked = IntelligentRandom::GetRandomsNotRepeated(values, 2);
    EXPECT_THAT(picked, testing::AllOf(testing::SizeIs(2), testing::IsSubsetOf(values)));
  }
  // The count must stay below the size: with three values, 2 is accepted and 3 is not.
  EXPECT_THROW(IntelligentRandom::GetRandomsNotRepeated(values, 3), ArgumentOutOfRangeError);
  EXPECT_THROW(IntelligentRandom::GetRandomsNotRepeated(values, -1), ArgumentOutOfRangeError);
}

TEST_F(UtilitiesTest, ASortedListStaysSortedAndFreeOfDuplicates) {
  std::vector<int> list;
  for (const int value : {3, 1, 5, 4, 3, 0}) InsertSortedList(list, value);
  EXPECT_THAT(list, ElementsAre(0, 1, 3, 4, 5));
  int index = -1;
  EXPECT_FALSE(TryToFindItem(list, 2, index));
  // After a miss the index is where the value would be inserted: 2 belongs between 1 and 3, at
  // position 2.
  EXPECT_EQ(index, 2);
}

TEST_F(UtilitiesTest, DebugLabelsStackByTheScreensHeight) {
  Screen::Resize({1920, 1080});
  const auto info = GUIDisplay::GetGUIInfo(3, kWhite, GUISide::Right, 2);
  // 2 percent of the height of 1080 is 21.6, cut to 21, and row 3 then starts at 3 * 21 = 63.
  EXPECT_EQ(info.guiStyle.fontSize, 21);
  EXPECT_EQ(info.rect.y, 63);

  auto& display = CreateObject("fps").Add<FPSDisplay>();
  RunFrames(100, 0.02F);
  EXPECT_EQ(display.text(), "20.0 ms (50 fps)");
}

}  // namespace
}  // namespace clamber
