/*
 * Checks the camera's conversions between world, screen and viewport, which camera is the main
 * one, and how a brain moves its camera between virtual ones. The conversions are tested against
 * each other and against the view projection matrix, so they cannot drift apart from it unnoticed.
 */
#include "platform/render/camera.h"

#include "platform/render/virtual_camera.h"
#include "platform/scene/scene.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using CameraTest = AppTest;

TEST_F(CameraTest, QueriesAgreeWithEachOtherAndWithWhatIsDrawn) {
  auto& camera = CreateObject("Camera", {1, 9, -7}, Euler(50, 10, 0)).Add<Camera>();
  const Vec3 world(3, 0, 2);
  const Vec3 screen = camera.WorldToScreenPoint(world);
  EXPECT_LT(Distance(camera.ScreenToWorldPoint(screen), world), 1e-4F);

  const Ray ray = camera.ScreenPointToRay(Vec2(screen));
  // The cross product with a unit direction has the length of the point's distance from the ray.
  EXPECT_LT(Length(Cross(world - ray.origin, ray.direction)), 1e-3F);

  const Vec4 clip = camera.viewProjection() * Vec4(world, 1);
  // Clip space becomes pixels by dividing by w, moving -1..1 to 0..1 and scaling by the screen's
  // size.
  EXPECT_LT(Distance((Vec2(clip) / clip.w + 1.0F) / 2.0F * Vec2(Screen::size()), Vec2(screen)),
            0.01F);
  EXPECT_GT(camera.WorldToScreenPoint(world + kUp).y, screen.y);
  EXPECT_GT(camera.WorldToScreenPoint(world + kRight).x, screen.x);
}

TEST_F(CameraTest, EveryScreenShowsAtLeastTheReferenceView) {
  auto& camera = CreateObject("Camera").Add<Camera>({.fieldOfView = 90});
  // At 90 degrees and a distance of 16 the view reaches 16 up. The 9:16 screen sees 9 across. A
  // taller one keeps the 9 and gains height, 9 * 2100 / 900 = 21, while a wider one keeps the 16
  // and gains width.
  const std::pair<Vec2Int, Vec2> cases[] = {
      {{540, 960}, {9, 16}}, {{900, 2100}, {9, 21}}, {{2000, 1000}, {32, 16}}};
  for (const auto& [size, corner] : cases) {
    Screen::Resize(size);
    EXPECT_LT(Distance(Vec2(camera.ViewportToWorldPoint({1, 1, 16})), corner), 1e-3F) << size.x;
  }
}

TEST_F(CameraTest, TheMainCameraIsTheNewestLiveOne) {
  EXPECT_FALSE(Camera::main());
  auto& first = CreateObject("First").Add<Camera>();
  auto& second = CreateObject("Second").Add<Camera>();
  EXPECT_EQ(Camera::main().get(), &second);
  DestroyImmediately(second.gameObject());
  EXPECT_EQ(Camera::main().get(), &first);
}

TEST_F(CameraTest, TheBrainCutsToTheFirstViewAndBlendsToTheNext) {
  GameObject& camera = CreateObject("Camera");
  camera.Add<CameraBrain>({.blendSeconds = 1});
  CreateObject("A", {10, 0, 0}).Add<VirtualCamera>();
  RunFrames();
  EXPECT_EQ(camera.position(), Vec3(10, 0, 0));

  GameObject& target = CreateObject("Target", {20, 0, 0});
  CreateObject("B").Add<VirtualCamera>(
      {.follow = target, .lookAt = target, .followOffset = kRight * 10.0F});
  RunSeconds(0.5F);
  // Halfway through the blend from x = 10 to x = 20 + 10 = 30.
  EXPECT_NEAR(camera.position().x, 20, 0.1F);
  RunSeconds(0.6F);
  EXPECT_NEAR(camera.position().x, 30, 1e-4F);
  EXPECT_NEAR(camera.forward().x, -1, 1e-4F);
}

}  // namespace
}  // namespace clamber
