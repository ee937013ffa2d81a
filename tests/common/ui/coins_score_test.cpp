/*
 * Checks that ShowScoreRoutine writes the count into the label as soon as it is started, before a
 * frame has run, and has ended once two frames have passed.
 */
#include "common/ui/coins_score.h"

#include "platform/scene/scene.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using CoinsScoreTest = AppTest;

TEST_F(CoinsScoreTest, ShowsTheCountInFullAndEndsAFrameLater) {
  auto& label = CreateObject("score").Add<Label>();
  auto& score = label.gameObject().Add<CoinsScore>({label});
  const RoutineHandle showing = score.StartRoutine(score.ShowScoreRoutine(1500));
  EXPECT_EQ(label.text(), "1500");
  EXPECT_TRUE(showing.running());
  RunFrames(2);
  EXPECT_FALSE(showing.running());
}

}  // namespace
}  // namespace clamber
