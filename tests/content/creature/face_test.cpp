/*
 * Fires the face's animator triggers and reads back which features are in view, judged by their
 * scale. One instantiated head serves a whole test, so each trigger acts on the state the one
 * before it left.
 */
#include "content/creature/face.h"

#include "content/creature/skins/skin_design.h"
#include "gameplay/tags.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene.h"
#include "support/app_test.h"

namespace clamber {
namespace {

class FaceTest : public AppTest {
 protected:
  /// The features in view `seconds` after the trigger.
  std::string After(AnimatorId trigger, float seconds) {
    head.Get<Animator>().SetTrigger(trigger);
    RunSeconds(seconds);
    std::string shown;
    // The order here fixes the order in the result, and each name brings a trailing space, which
    // the expected strings include.
    for (const char* feature : {"Eye", "Cross", "Smile", "OpenMouth"}) {
      if (head.FindChild(feature)->localScale().x > 0.1F) shown += std::string(feature) + " ";
    }
    return shown;
  }

  GameObject& head = Instantiate([](GameObject& root) { AddHeadAndFace(root, CommonSkins()[0]); });
};

TEST_F(FaceTest, BiteAndShockPassButDeathLastsUntilTheRevive) {
  for (const AnimatorId passing : {Tags::kBiteParam, Tags::kShockParam}) {
    EXPECT_EQ(After(passing, 0.25F), "Eye OpenMouth ");
    EXPECT_EQ(After(passing, 1.2F), "Eye Smile ");
  }
  EXPECT_EQ(After(Tags::kDeadParam, 0.25F), "Cross OpenMouth ");
  // A bite while dead must change nothing, even after a full second.
  EXPECT_EQ(After(Tags::kBiteParam, 1), "Cross OpenMouth ");
  EXPECT_EQ(After(Tags::kIdleParam, 0.25F), "Eye Smile ");
  // Idle and live show the same features, so the eye's height tells them apart.
  EXPECT_LT(head.FindChild("Eye")->localScale().y, 0.7F);
  EXPECT_EQ(After(Tags::kLiveParam, 0.25F), "Eye Smile ");
  EXPECT_EQ(head.FindChild("Eye")->localScale().y, 1);
}

TEST_F(FaceTest, BlinksBrieflyNowAndThen) {
  int shutFrames = 0;
  for (int frame = 0; frame < 300; ++frame) {
    RunFrames();
    if (head.FindChild("Lid")->localScale().y < 0.5F) ++shutFrames;
  }
  EXPECT_GT(shutFrames, 0);
  EXPECT_LT(shutFrames, 30);
}

}  // namespace
}  // namespace clamber
