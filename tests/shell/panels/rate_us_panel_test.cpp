/*
 * Checks how the rating panel answers to its stars, to RateNow and to the later button. The
 * fixture gives it five star buttons, which the tests invoke directly, without touches.
 * ExpectAnswer then wants exactly one event with the result, and one reload.
 */
#include "shell/panels/rate_us_panel.h"

#include "common/ui/blob_button.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "support/shell_test.h"

namespace clamber {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kStoreUrl = "https://store.example/game";

class RateUsPanelTest : public ShellTest {
 protected:
  RateUsPanelTest() {
    for (int i = 0; i < 5; ++i) {
      panel.config.starsInfo.emplace_back(NewObject().Add<Image>().gameObject().Add<Button>());
    }
    // The frame comes after the stars are in the config, so that the panel starts up with all
    // five.
    RunFrames();
  }

  // Stars are counted from 1, the list from 0.
  void TapStar(int stars) { panel.config.starsInfo[stars - 1]->onClick.Invoke(); }

  void ExpectAnswer(const char* result) {
    RunSeconds(1);
    EXPECT_THAT(services.EventsNamed("rate_us"),
                ElementsAre(EventParams{{"ad_type", "new_player"}, {"rate_result", result}}));
    EXPECT_EQ(reloads, 1);
  }

  RateUsPanel& panel =
      NewObject().Add<RateUsPanel>({.colorOn = kWhite,
                                    .colorOff = kBlack,
                                    .later = AddWidget(root, "later").Add<BlobButton>(),
                                    .storeUrl = kStoreUrl});
};

TEST_F(RateUsPanelTest, TheLastStarTappedCountsAndALowRatingOpensNothing) {
  // With no star chosen this must send nothing, or ExpectAnswer would find a second event.
  panel.RateNow();
  TapStar(5);
  TapStar(3);
  // Index 2 is the third star, the last one lit; the fourth has gone dark again after the tap on
  // the fifth.
  EXPECT_EQ(panel.config.starsInfo[2]->image().color(), kWhite);
  EXPECT_EQ(panel.config.starsInfo[3]->image().color(), kBlack);
  panel.RateNow();
  ExpectAnswer("3");
  EXPECT_THAT(services.openedUrls, IsEmpty());
}

TEST_F(RateUsPanelTest, TheTopRatingOpensTheStorePage) {
  TapStar(5);
  panel.RateNow();
  ExpectAnswer("5");
  EXPECT_THAT(services.openedUrls, ElementsAre(kStoreUrl));
}

TEST_F(RateUsPanelTest, LaterIsReportedAsNoStars) {
  // The four stars must not turn up in the answer.
  TapStar(4);
  panel.config.later->onClick.Invoke();
  ExpectAnswer("0");
}

}  // namespace
}  // namespace clamber
