/*
 * Feeds raw input and checks what `Input` shows frame by frame: events wait for the next frame,
 * and presses, releases and text last for one.
 */
#include "platform/input/input.h"

#include "support/app_test.h"

namespace clamber {
namespace {

using InputTest = AppTest;

TEST_F(InputTest, ATapWithinOneFrameIsAPressAndThenARelease) {
  InputFeed::PointerDown({10, 20});
  InputFeed::PointerMove({30, 40});
  InputFeed::PointerUp();
  EXPECT_FALSE(Input::pointerHeld());

  RunFrames();
  EXPECT_TRUE(Input::pointerPressed() && Input::pointerHeld() && !Input::pointerReleased());
  // The press is shown where it happened; the move and the release wait a frame, or the tap would
  // never be seen as held.
  EXPECT_EQ(Input::pointerPosition(), Vec2(10, 20));

  RunFrames();
  EXPECT_TRUE(Input::pointerReleased() && !Input::pointerHeld() && !Input::pointerPressed());
  EXPECT_EQ(Input::pointerPosition(), Vec2(30, 40));

  RunFrames();
  EXPECT_FALSE(Input::pointerReleased());
}

TEST_F(InputTest, KeysAndTextLastOneFrame) {
  InputFeed::KeyDown(Key::Enter);
  InputFeed::Text("a");
  InputFeed::Text("b");
  RunFrames();
  EXPECT_TRUE(Input::KeyPressed(Key::Enter));
  EXPECT_FALSE(Input::KeyPressed(Key::Escape));
  EXPECT_EQ(Input::typedText(), "ab");

  RunFrames();
  EXPECT_FALSE(Input::KeyPressed(Key::Enter));
  EXPECT_EQ(Input::typedText(), "");
}

}  // namespace
}  // namespace clamber
