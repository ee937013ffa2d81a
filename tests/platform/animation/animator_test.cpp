/*
 * Drives a small state machine over one part and reads its position to tell which state is playing
 * and how far it has got. Triggers, a bool and the end of a state cause the changes, and the
 * slide's offset equals its elapsed time, so x doubles as a clock.
 */
#include "platform/animation/animator.h"

#include "platform/scene/scene.h"
#include "support/app_test.h"

namespace clamber {
namespace {

class AnimatorTest : public AppTest {
 protected:
  /// The part rests at x = 1. "slide" moves it along x with time; "raised" holds it at y = 4.
  AnimatorTest() {
    const auto slide = [this](const Animator&, float time) {
      ++poses;
      // Adds to the current position, which works because the part is put back to its rest pose
      // before each posing; otherwise the offsets would pile up from frame to frame.
      part.SetLocalPosition(part.localPosition() + kRight * time);
    };
    const auto raise = [this](const Animator&, float) { part.SetLocalPosition({1, 4, 0}); };
    animator = part.Add<Animator>({
        .parts = {part},
        .states = {{"rest"}, {"slide", slide, 0.5F}, {"raised", raise}, {"held", slide, 0.1F}},
        .transitions = {{.to = "raised", .when = OnBool("up"), .blend = 1},
                        {.to = "slide", .when = OnTrigger("push"), .blend = 0},
                        {.to = "held", .when = OnTrigger("hold"), .blend = 0},
                        {.from = "slide", .to = "rest", .when = OnFinished(), .blend = 0}},
    });
  }

  GameObject& part = CreateObject("Part", {1, 0, 0});
  Ref<Animator> animator;
  int poses = 0;
};

TEST_F(AnimatorTest, ATriggerPlaysAStateFromTheRestPoseAndCanRestartIt) {
  animator->SetTrigger("push");
  RunSeconds(0.4F);
  EXPECT_NEAR(part.localPosition().x, 1.4F, 0.001F);

  animator->SetTrigger("push");
  RunSeconds(0.2F);
  // Restarted from rest, 1 + 0.2; carrying on would give 1.6.
  EXPECT_NEAR(part.localPosition().x, 1.2F, 0.001F);

  // This brings the slide to 0.6 s, past its length of 0.5, so it finishes and returns to rest.
  RunSeconds(0.4F);
  EXPECT_EQ(animator->state(), "rest");
  EXPECT_EQ(part.localPosition(), Vec3(1, 0, 0));
}

TEST_F(AnimatorTest, TheLastWantedTriggerWinsAndAFinishedStateHoldsWithoutPosing) {
  // "hold" wins as the last trigger that a transition asks for; "unknown" is ignored.
  for (const AnimatorId trigger : {"push", "hold", "unknown"}) animator->SetTrigger(trigger);
  RunSeconds(0.2F);
  const int posed = poses;
  RunSeconds(0.2F);
  EXPECT_EQ(animator->state(), "held");
  // The state lasts 0.1 s, so its final pose is 1 + 0.1. It stays there while the pose count
  // stands still.
  EXPECT_NEAR(part.localPosition().x, 1.1F, 0.001F);
  EXPECT_EQ(poses, posed);
}

TEST_F(AnimatorTest, AConditionThatKeepsHoldingBlendsInOnce) {
  animator->SetBool("up", true);
  RunSeconds(0.5F);
  EXPECT_NEAR(part.localPosition().y, 2, 0.01F);
  // The bool is still true here. If it started the blend afresh each frame, y could not arrive at
  // 4.
  RunSeconds(0.6F);
  EXPECT_EQ(part.localPosition().y, 4);
}

TEST_F(AnimatorTest, ADisabledAnimatorWaitsAndThenPlaysWhatItIsAsked) {
  animator->SetEnabled(false);
  animator->Play("slide");
  RunSeconds(0.1F);
  EXPECT_EQ(poses, 0);

  // The request made while disabled was kept, and its time starts counting now.
  animator->SetEnabled(true);
  RunSeconds(0.1F);
  EXPECT_NEAR(part.localPosition().x, 1.1F, 0.001F);
  EXPECT_THROW(animator->Play("unknown"), ArgumentError);
}

}  // namespace
}  // namespace clamber
