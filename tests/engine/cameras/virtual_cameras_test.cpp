/*
 * Checks how the camera manager switches between named views and passes targets to their cameras.
 * The controller brings the views, the manager keeps one current, and calls without a view name go
 * to that one.
 */
#include "engine/cameras/controller_virtual_cameras.h"
#include "platform/scene/scene.h"
#include "support/app_test.h"

namespace clamber {
namespace {

class VirtualCamerasTest : public AppTest {
 protected:
  VirtualCamerasTest() {
    manager.Inject();
    controller = Instantiate([this](GameObject& root) {
      root.Add<ControllerVirtualCameras>({.views = {{"Default", near}, {"Far", far}}});
    });
  }

  // Members are initialised in this order, so the manager and both cameras exist when the
  // constructor body uses them.
  VirtualCamerasManager& manager = Assets::Add<VirtualCamerasManager>("cameras");
  Ref<VirtualCamera> near = CreateObject("near").Add<VirtualCamera>();
  Ref<VirtualCamera> far = CreateObject("far").Add<VirtualCamera>();
  Ref<GameObject> controller;
};

TEST_F(VirtualCamerasTest, OneViewIsOnAtATime) {
  EXPECT_EQ(manager.GetVirtualCamera(), near);
  EXPECT_TRUE(manager.SwitchTo("Far"));
  EXPECT_FALSE(near->gameObject().activeSelf());
  EXPECT_TRUE(far->gameObject().activeSelf());

  // An unknown name still switches the current view off, which leaves no view for an unnamed
  // target.
  EXPECT_FALSE(manager.SwitchTo("Unknown"));
  EXPECT_FALSE(far->gameObject().activeSelf());
  EXPECT_FALSE(manager.GetCurrentCameraView());
  EXPECT_FALSE(manager.SetFollow(controller));
}

TEST_F(VirtualCamerasTest, TargetsGoToTheNamedViewWhileItsCameraExists) {
  EXPECT_TRUE(manager.SetFollow(controller));
  EXPECT_TRUE(manager.SetLookAt(controller, "Far"));
  EXPECT_EQ(near->follow(), controller);
  EXPECT_EQ(far->lookAt(), controller);
  EXPECT_FALSE(near->lookAt());

  DestroyImmediately(near->gameObject());
  // The view is still current but its camera is gone, so the target is refused; switching away
  // still works.
  EXPECT_FALSE(manager.SetFollow(controller));
  EXPECT_TRUE(manager.SwitchTo("Far"));
}

TEST_F(VirtualCamerasTest, TheViewsLeaveWithTheirController) {
  DestroyImmediately(*controller);
  EXPECT_FALSE(manager.FindCameraView("Far"));
  EXPECT_FALSE(manager.GetVirtualCamera());
}

}  // namespace
}  // namespace clamber
