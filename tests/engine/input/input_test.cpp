/*
 * Plays presses, moves and releases through InputFeed, compares what the input events report with
 * an expected string, and casts camera rays at geometry whose hits can be worked out by hand. A
 * gesture test first calls Start, which builds the canvas, widget and input system and subscribes
 * the listener, and then Gesture, which runs the frames. Events append to the listener's text, and
 * Gesture hands it back and empties it, so one test can make several gestures.
 */
#include "engine/input/cross_ray.h"
#include "engine/input/input_system.h"
#include "engine/input/raycast_hits.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/app_test.h"

namespace clamber {
namespace {

constexpr Vec2 kMiddle{270, 480};  // Where the one widget is.
constexpr Vec2 kFree{50, 50};

struct Listener final : Object, IClick, IBeginDrag, IDrag, IEndDrag {
  void OnClick(InputInfo /*data*/) override { heard += "click "; }
  void OnBeginDrag(InputInfo /*data*/) override { heard += "begin "; }
  void OnDrag(InputInfo data) override {
    heard += "drag" + std::to_string(static_cast<int>(data.lastDaltaDrag().x)) + " ";
  }
  void OnEndDrag(InputInfo /*data*/) override { heard += "end "; }
  std::string heard;
};

class InputEventsTest : public AppTest {
 protected:
  void Start(InputSystem::Config config) {
    Instantiate([&](GameObject& root) {
      // The canvas exists only once the root is being built, so the config is completed here,
      // before the input system receives it.
      config.mainGraphicRaycaster = root.Add<Canvas>();
      AddWidget(root, "widget", Centered({100, 100})).Add<Image>({.raycastTarget = true});
      root.Add<InputSystem>(config);
    });
    InputEvents::click().Subscribe(_listener);
    InputEvents::beginDrag().Subscribe(_listener);
    InputEvents::drag().Subscribe(_listener);
    InputEvents::endDrag().Subscribe(_listener);
  }

  /// Presses at `from`, moves right to each offset in turn, lets go, and answers what was heard.
  std::string Gesture(Vec2 from, std::initializer_list<float> offsets = {}) {
    InputFeed::PointerDown(from);
    RunFrames(2);
    for (const float offset : offsets) {
      InputFeed::PointerMove(from + Vec2(offset, 0));
      RunFrames();
    }
    InputFeed::PointerUp();
    RunFrames();
    return std::exchange(_listener.heard, "");
  }

 private:
  Listener _listener;
};

TEST_F(InputEventsTest, APressIsAClickUntilItPassesTheThreshold) {
  Start({.initEnableInput = true, .smoothDrag = 10});
  EXPECT_EQ(Gesture(kFree, {10}), "click ");
  EXPECT_TRUE(InputEvents::isClicked());
  // With a threshold of 10, the move to 11 starts the drag. 15 is only 4 past the last reported
  // place and stays silent, and 30 is then reported as 30 - 11 = 19.
  EXPECT_EQ(Gesture(kFree, {11, 15, 30}), "begin drag11 drag19 end ");
  EXPECT_FALSE(InputEvents::isClicked());
}

TEST_F(InputEventsTest, AWidgetStopsClicksButLetsDragsThrough) {
  Start({.initEnableInput = true});
  EXPECT_EQ(Gesture(kMiddle), "");
  EXPECT_EQ(Gesture(kMiddle, {5}), "begin drag5 end ");
}

TEST_F(InputEventsTest, WithoutPassThroughAPressOnAWidgetDoesNotCount) {
  Start({.initEnableInput = true, .passThroughUI = false});
  // Moving 200 to the right leaves the widget, yet the gesture stays silent, because the place
  // where the press began decides.
  EXPECT_EQ(Gesture(kMiddle, {200}), "");
  EXPECT_EQ(Gesture(kFree), "click ");
}

TEST_F(InputEventsTest, TheClosedGateHidesThePointer) {
  Start({});
  EXPECT_EQ(Gesture(kFree, {20}), "");
  InputFeed::PointerDown(kFree);
  RunFrames();
  EXPECT_EQ(ControllerInputs::GetMouseState(), MouseStatue::Non);
  ControllerInputs::enableInputs = true;
  // No frame has run since the gate opened: it hides the state from readers while the press is
  // still tracked. A frame later the held press reads Idle.
  EXPECT_EQ(ControllerInputs::GetMouseState(), MouseStatue::Down);
  RunFrames();
  EXPECT_EQ(ControllerInputs::GetMouseState(), MouseStatue::Idle);
}

TEST_F(InputEventsTest, NeedsACanvas) {
  Instantiate([](GameObject& root) { root.Add<InputSystem>(); });
  RunFrames();
  ExpectError("Graphic Raycaster has null reference.");
  EXPECT_THROW(ControllerInputs::OnMouse(true), ArgumentNullError);
}

using RaysTest = AppTest;

TEST_F(RaysTest, ACrossRayMeetsItsPlaneOnlyInFrontOfTheCamera) {
  auto& camera = CreateObject("camera", {0, 10, -10}, Euler(45, 0, 0)).Add<Camera>();
  const auto cast = [&](NormalAxis axis, float offset) {
    CrossRay ray(camera, axis, offset);
    ray.ThrowRaycast(kMiddle);
    return ray.isReached() ? std::optional(glm::round(ray.point())) : std::nullopt;
  };
  // The camera looks down at 45 degrees, so its middle ray drops one unit for each unit forward: 8
  // down from y = 10 gives y = 2 and z = -10 + 8 = -2.
  EXPECT_EQ(cast(NormalAxis::Horizontal, 2), Vec3(0, 2, -2));
  EXPECT_EQ(cast(NormalAxis::Vertical, 3), Vec3(0, 3, -3));
  EXPECT_EQ(cast(NormalAxis::Horizontal, 20), std::nullopt);
  EXPECT_THROW(CrossRay(nullptr, NormalAxis::Vertical, 0), ArgumentNullError);
}

TEST_F(RaysTest, APhysicsRayHasALimitedReachAndAMask) {
  auto& camera = CreateObject("camera").Add<Camera>();
  GameObject& target = CreateObject("target", {0, 0, 299});
  auto& box = target.Add<BoxCollider>();
  RunFrames();
  EXPECT_EQ(RaycastHits::GetColliderHitedRaycast<BoxCollider>(camera, kMiddle), &box);
  EXPECT_EQ(RaycastHits::GetColliderHitedRaycast(camera, kMiddle, {5}), nullptr);
  // 299 and 303 lie on either side of the default reach. No frame runs after the move, so the cast
  // must see the new position at once.
  target.SetPosition({0, 0, 303});
  EXPECT_EQ(RaycastHits::GetColliderHitedRaycast<BoxCollider>(camera, kMiddle), nullptr);
}

}  // namespace
}  // namespace clamber
