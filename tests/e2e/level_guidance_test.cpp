// What shows the player the way through a level: the camera and the tutorial hand.
#include "content/scenes/main_camera.h"
#include "course_test.h"
#include "gameplay/camera/camera_move.h"
#include "platform/render/camera.h"
#include "shell/canvas/main_canvas_manager.h"

namespace clamber {
namespace {

using playtest::Course;
using CameraState = CameraMove::CameraState;

class GuidanceTest : public CourseTest {
 protected:
  static CameraMove& rig() { return *PlayerData::cameraMove; }
  static Vec3 lookedAt() { return rig().gameObject().position(); }

  /// The bottom left of what is seen of the level's plane, from the furthest it may go.
  static Vec3 ViewCorner() {
    // The depth is the camera's distance to the plane z = 0: a camera at z = -20 gives 20. Taking
    // away the negative offset then makes the result zero when the view rests at its lowest,
    // leftmost limit.
    const Camera& camera = *Camera::main();
    return camera.ViewportToWorldPoint({0, 0, -camera.gameObject().position().z}) -
           Vec3(0, -kMainCameraReachBelow, 0);
  }
};

TEST_F(GuidanceTest, ATargetShotStaysInsideTheLevelAndComesBack) {
  Play(Course({{30, 20}, {30, 60}}));

  // The target lies far outside the level, so the view has to stop in the corner, which is where
  // ViewCorner gives zero.
  rig().ShowTarget({-100, -100, 0}, 0, 1, 0.5F);
  game->Step();
  EXPECT_LT(Length(ViewCorner()), 0.01);
  game->StepSeconds(0.9F);
  EXPECT_EQ(rig().currentState(), CameraState::Waiting);
  game->StepSeconds(0.8F);
  EXPECT_EQ(rig().currentState(), CameraState::FollowPlayer);
  EXPECT_LT(Distance(lookedAt(), position()), 0.5);

  // A wide window sees a different part of the level than a tall one, so limits kept from before
  // would leave the corner off zero. No step follows the switch: it must take effect at once.
  Screen::Resize({1280, 720});
  game->Step();
  rig().SwitchToPosition({-100, -100, 0}, false);
  EXPECT_LT(Length(ViewCorner()), 0.01) << "the limits follow the window";
}

TEST_F(GuidanceTest, AShakeEndsByItself) {
  Play(Course({{10, 20}, {10, 60}}));
  rig().SwitchToPosition({}, true);
  rig().StartShake(10, 0.2F);
  game->StepSeconds(0.25F);
  // After 0.25 s the shake of 0.2 s is over. The position differs from the origin, which proves
  // that there was a shake, and then holds still.
  const Vec3 shaken = lookedAt();
  game->StepSeconds(0.25F);
  EXPECT_NE(shaken, Vec3());
  EXPECT_EQ(lookedAt(), shaken);
}

TEST_F(GuidanceTest, TheHandPointsAlongTheRouteWhileThePlayerIdles) {
  Play(Course({{40, 10}, {8, 10}}));
  const GameObject& hand = *PlayerData::mainCanvasManager->config.handTutorialGO;

  game->Stick({-1, 0});
  game->Step(6);
  game->StickOff();
  // The hand is still hidden after 2.5 s without steering and shown after 3.5 s. The route runs
  // from x = 40 to x = 8, so the hand must point left.
  game->StepSeconds(2.5F);
  EXPECT_FALSE(hand.activeSelf());
  game->StepSeconds(1);
  EXPECT_TRUE(hand.activeSelf());
  EXPECT_LT(hand.right().x, -0.9);

  game->Stick({-1, 0});
  game->Step(6);
  EXPECT_FALSE(hand.activeSelf());
}

}  // namespace
}  // namespace clamber
