/*
 * Checks how a joystick turns a finger's place into a direction of at most length 1, and which
 * fingers it follows. The area covers the canvas and takes the touches, while offsets are measured
 * from the base. The tests press and move a finger and then read direction or held.
 */
#include "platform/ui/joystick.h"

#include "platform/ui/button.h"
#include "widget_test.h"

namespace clamber {
namespace {

class JoystickTest : public WidgetTest {
 protected:
  Joystick& AddStick(JoystickKind kind) {
    GameObject& area = AddBox(canvas, "stick", Stretched());
    GameObject& base = AddWidget(area, "base", Anchored(anchor::kBottom, {0, 100}, {120, 120}));
    return area.Add<Joystick>(
        {.kind = kind, .base = base.Get<RectTransform>(), .range = 50, .deadZone = 0.1F});
  }
};

TEST_F(JoystickTest, AFixedStickMeasuresFromItsBaseWithADeadZoneAndALimit) {
  const Joystick& stick = AddStick(JoystickKind::Fixed);
  // The base is at 270, 100. The offsets are 25 of the range of 50, then 4, which is under the
  // dead zone of 5, and then 300 by 400, cut to length 1.
  const std::pair<Vec2, Vec2> cases[] = {
      {{295, 100}, {0.5F, 0}}, {{274, 100}, {0, 0}}, {{570, 500}, {0.6F, 0.8F}}};
  for (const auto& [finger, direction] : cases) {
    Press(finger);
    EXPECT_LT(Distance(stick.direction(), direction), 1e-4F) << finger.x;
  }
  Release();
  EXPECT_EQ(stick.direction(), Vec2());
}

TEST_F(JoystickTest, AFloatingStickAppearsUnderTheFingerAtAnyDensity) {
  Screen::Resize({1080, 2400});
  const Joystick& stick = AddStick(JoystickKind::Floating);
  const GameObject& base = stick.config.base->gameObject();
  EXPECT_FALSE(base.activeSelf());

  Press({200, 1500});
  EXPECT_TRUE(base.activeSelf());
  EXPECT_EQ(stick.direction(), Vec2());
  // The canvas scale is 2 here, so the range is 100 pixels, and half of it lies 50 below the
  // press.
  EXPECT_LT(Distance(stick.TouchPointFor({0, -0.5F}), Vec2(200, 1450)), 0.01F);
  MoveTo({200, 1450});
  EXPECT_LT(Distance(stick.direction(), Vec2(0, -0.5F)), 1e-4F);

  // The finger is still down, and hiding the stick must end its steering.
  stick.gameObject().SetActive(false);
  EXPECT_EQ(stick.direction(), Vec2());
}

TEST_F(JoystickTest, AFingerThatIsAlreadyDownSteersOnceTheAreaTakesTouches) {
  const Joystick& stick = AddStick(JoystickKind::Floating);
  auto& area = stick.gameObject().Get<Image>();
  area.SetEnabled(false);
  Press(kMiddle);
  MoveTo(kMiddle + Vec2(80, 0));
  EXPECT_FALSE(stick.held());

  // The stick takes the finger up where it is now, 80 right of the middle. Measured from the first
  // press, the next move would point diagonally.
  area.SetEnabled(true);
  RunFrames();
  MoveTo(kMiddle + Vec2(80, 80));
  EXPECT_LT(Distance(stick.direction(), Vec2(0, 1)), 1e-4F);
}

TEST_F(JoystickTest, AFingerThatSlipsOffAButtonDoesNotSteer) {
  const Joystick& stick = AddStick(JoystickKind::Fixed);
  AddBox(canvas, "button", Centered({50, 50})).Add<Button>();
  Press(kMiddle);
  MoveTo({20, 20});
  RunFrames();
  // The press began on the button, so the stick does not get it, though the finger is now over its
  // area.
  EXPECT_FALSE(stick.held());
}

}  // namespace
}  // namespace clamber
