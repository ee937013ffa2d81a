/*
 * Checks how BlobButton and Popup change scale over time, and which clicks and long presses the
 * button raises. Add builds a button on its own canvas and writes its events to heard in the order
 * they come. Hold and Release feed the pointer and let time pass, so a press is a Hold followed by
 * a Release.
 */
#include "common/ui/blob_button.h"

#include "common/ui/popup.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/app_test.h"

namespace clamber {
namespace {

constexpr Vec2 kMiddle{270, 480};

class BlobButtonTest : public AppTest {
 protected:
  BlobButton& Add(Vec2 size, BlobButton::Config config = {}) {
    GameObject& root = Instantiate([&](GameObject& canvas) {
      canvas.Add<Canvas>();
      GameObject& widget = AddWidget(canvas, "button", Centered(size));
      widget.Add<Image>();
      widget.Add<BlobButton>(config);
    });
    BlobButton& button = *root.FindInChildren<BlobButton>();
    button.onClick.Listen(button, [this] { heard += "click "; });
    button.onLongPress.Listen(button, [this] { heard += "long "; });
    // Runs frames before returning, so the button is laid out and started when the first pointer
    // event arrives.
    RunFrames();
    return button;
  }

  void Hold(float seconds, Vec2 at = kMiddle) {
    // The pointer stays down afterwards; a second Hold at another place therefore acts as a slide.
    InputFeed::PointerDown(at);
    RunSeconds(seconds);
  }

  void Release() {
    InputFeed::PointerUp();
    // Long enough for the scale to settle at 1, and for a long press that was not cancelled to be
    // heard.
    RunSeconds(1.2F);
  }

  std::string heard;
};

TEST_F(BlobButtonTest, SwellsUnderTheFingerAndRaisesALongPressOnce) {
  const GameObject& widget = Add({100, 100}).gameObject();
  Hold(2.5F);
  EXPECT_NEAR(widget.localScale().y, 1.1F, 0.002F);
  Release();
  EXPECT_NEAR(widget.localScale().y, 1, 0.002F);
  // Holding on for 2.5 seconds raises one long press and no more, and letting go still counts as a
  // click.
  EXPECT_EQ(heard, "long click ");
}

TEST_F(BlobButtonTest, LettingGoOrSlidingOffCancelsTheLongPress) {
  Add({100, 100});
  Hold(0.5F);
  Release();
  Hold(0.5F);
  // Slides off the button, which covers 220 to 320 by 430 to 530. Neither a long press nor a click
  // follows, so the one click heard is from the first press.
  Hold(1, {10, 10});
  Release();
  EXPECT_EQ(heard, "click ");
}

TEST_F(BlobButtonTest, IgnoresThePointerWithoutInputs) {
  const GameObject& widget = Add({100, 100}, {.enableInputs = false}).gameObject();
  Hold(1.5F);
  EXPECT_EQ(widget.localScale(), Vec3(1));
  Release();
  EXPECT_EQ(heard, "");
}

TEST_F(BlobButtonTest, AJumpIsClampedAndGrowsBothSidesByTheSameLength) {
  struct Case {
    Vec2 size;
    bool uniform;
    Vec3 scale;
  };
  // The shorter side grows by the limit of 0.2 and the longer one by the same length: 100 gains
  // 20, and 20 of 200 is 0.1. Uniform scaling uses 1.2 for both, and a side of zero length leaves
  // the scale at 1.
  for (const Case& test : {Case{{200, 100}, false, {1.1F, 1.2F, 1}},
                           {{100, 200}, false, {1.2F, 1.1F, 1}},
                           {{200, 100}, true, {1.2F, 1.2F, 1}},
                           {{0, 100}, false, {1, 1, 1}}}) {
    BlobButton& button = Add(test.size, {.startJumpSpeed = 500, .uniformScale = test.uniform});
    button.Jump();
    RunFrames();
    EXPECT_LT(Distance(button.gameObject().localScale(), test.scale), 1e-4F) << test.size.x;
  }
}

TEST_F(BlobButtonTest, APopupGrowsInRealTimeEachTimeItIsShown) {
  // With the game's time stopped, growth can come only from real time.
  Time::SetScale(0);
  GameObject& dialog = Instantiate([](GameObject& root) { root.Add<Popup>({.startScale = 0.4F}); });
  RunFrames();
  EXPECT_NEAR(dialog.localScale().x, 0.5F, 1e-4F);
  RunSeconds(1);
  EXPECT_NEAR(dialog.localScale().x, 1, 0.002F);
  dialog.SetActive(false);
  dialog.SetActive(true);
  // Read before another frame runs, so showing the popup again has to reset the scale at once.
  EXPECT_EQ(dialog.localScale().x, 0.4F);
}

}  // namespace
}  // namespace clamber
