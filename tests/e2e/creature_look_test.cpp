/*
 * Steers the creature down a shaft and checks its drawn posture: the head hangs below the torso
 * yet stays upright and looks down, and each limb runs from the torso to its ball.
 */
#include "content/creature/posture.h"
#include "course_test.h"
#include "platform/scene/scene.h"

namespace clamber {
namespace {

using CreatureLookTest = CourseTest;

TEST_F(CreatureLookTest, GoingDownHeadFirstTheFaceStaysUprightAndLooksDown) {
  Play(playtest::Course({{10, 46}, {10, 6}}));
  game->Stick({0, -1});
  game->StepSeconds(2);

  const Posture& posture = *FindFirst<Posture>();
  const GameObject& head = *posture.config.head;
  // Unless the head is below the torso, an upright face would prove nothing.
  ASSERT_GT(posture.config.torso->position().y, head.position().y);
  EXPECT_LT(Distance(head.position(), posture.config.rig.head->position()), 0.3F);
  EXPECT_GT(head.up().y, 0.8F);
  EXPECT_GT(head.forward().z, 0.9F);
  EXPECT_LT(head.FindChild("Pupil")->localPosition().y, 0);

  for (int limb = 0; limb < kLimbCount; ++limb) {
    const Rope::Points path = posture.LimbPath(limb);
    EXPECT_LT(Distance(path.front(), posture.config.torso->position()), 0.3F);
    EXPECT_LT(Distance(path.back(), body().balls()[limb]->gameObject().position()), 1e-3F);
  }
}

}  // namespace
}  // namespace clamber
