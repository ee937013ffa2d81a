/*
 * Records the values that tweens and ramps hand to their callbacks and compares them as whole
 * sequences, so a missing or extra call fails as well. Lifetime is covered too: a tween ends when
 * killed or when its owner is destroyed. The last two tests check the easing and curve functions
 * without an app.
 */
#include "platform/animation/tween.h"

#include "platform/animation/curve.h"
#include "platform/scene/scene.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using testing::ElementsAre;
using TweenTest = AppTest;

// A power of two is exact in binary, so adding ticks brings no rounding error.
constexpr float kTick = 1.0F / 32;

TEST_F(TweenTest, EasesToExactlyOneAndEnds) {
  auto& owner = CreateObject("Owner").Add<Component>();
  std::vector<float> seen;
  const Tween tween = Tween::Start(owner, 2 * kTick, [&](float t) { seen.push_back(t); });

  RunFrames(1, kTick);
  EXPECT_TRUE(tween.running());
  RunFrames(3, kTick);
  // Halfway through, the default ease is already at 0.75. The last two frames add no calls.
  EXPECT_THAT(seen, ElementsAre(0.75F, 1));
  EXPECT_FALSE(tween.running());
}

TEST_F(TweenTest, EndsWhenKilledEvenFromInsideOrWhenItsOwnerIsDestroyed) {
  GameObject& doomed = CreateObject("Doomed");
  int calls = 0;
  const Tween orphan = Tween::Start(doomed, 1, [&](float) { ++calls; });
  Tween killed;
  // Declared beforehand so that the callback can refer to it; the first call comes in a later
  // frame, when the assignment is done.
  killed = Tween::Start(CreateObject("Owner"), 1, [&](float) {
    ++calls;
    killed.Kill();
  });
  Destroy(doomed);

  RunFrames(3);
  // One call each: the killed tween stops itself, and the other still runs once because its owner
  // goes at the end of the frame.
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(orphan.running());
}

TEST_F(TweenTest, ARampStartsAtOnce) {
  // The ramp's first value uses the current frame's length, so a frame of one tick has to come
  // first.
  RunFrames(1, kTick);
  std::vector<float> seen;
  CreateObject("Owner").Add<Component>().StartRoutine(
      Ramp(2.5F * kTick, [&](float t) { seen.push_back(t); }));
  EXPECT_THAT(seen, ElementsAre(0.4F));
  RunFrames(5, kTick);
  // One, two and three ticks of 2.5 give 0.4, 0.8 and 1.2, the last cut to 1.
  EXPECT_THAT(seen, ElementsAre(0.4F, 0.8F, 1));
}

TEST(EasingTest, EveryEaseIsContinuousFromZeroToOne) {
  // OutBack has to stay the last enumerator, or eases added after it go untested.
  for (int ease = 0; ease <= static_cast<int>(Ease::OutBack); ++ease) {
    float last = 0;
    for (int i = 0; i <= 1000; ++i) {
      const float value = Eased(static_cast<Ease>(ease), static_cast<float>(i) / 1000);
      ASSERT_NEAR(value, last, 0.02F) << "ease " << ease << " at " << i;
      last = value;
    }
    EXPECT_EQ(last, 1);
  }
}

TEST(CurveTest, PassesThroughItsKeysWithoutOvershootAndHoldsItsEnds) {
  const Curve curve{{0, 0}, {0.1F, 0.9F}, {0.5F, 1}, {1, 0.25F}};
  EXPECT_EQ(curve.Evaluate(-1), 0);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.1F), 0.9F);
  EXPECT_EQ(curve.Evaluate(2), 0.25F);
  // A plain smooth curve through 0.9 and 1 could bulge above the top key.
  for (int i = 0; i <= 100; ++i) EXPECT_LE(curve.Evaluate(static_cast<float>(i) / 100), 1);

  EXPECT_FLOAT_EQ(Curve({{0, 0}, {2, 4}}).Evaluate(0.5F), 1);
  EXPECT_THROW(Curve({{1, 0}, {1, 1}}), ArgumentError);
}

}  // namespace
}  // namespace clamber
