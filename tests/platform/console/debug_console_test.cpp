/*
 * Works the debug console from code, by key and by touch. Offered actions append their argument to
 * a list, which shows what ran and in what order. Whether the console is open is judged by a
 * widget being in front at the middle of the screen, and the taps rely on the current layout of
 * the rows.
 */
#include "platform/console/debug_console.h"

#include "platform/console/console_window.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/ui/raycast.h"
#include "support/touch_test.h"

namespace clamber {
namespace {

using Argument = ConsoleAction::Argument;

class DebugConsoleTest : public TouchTest {
 protected:
  DebugConsoleTest() { DebugConsole::Install(); }

  void Offer(const char* name, Argument argument) {
    // The action is tied to owner and disappears with it, as the end of the first test shows.
    DebugConsole::AddAction({name, argument, owner, [this](int value) { ran.push_back(value); }});
  }

  /// An open console keeps the touches on it from the game.
  static bool IsOpen() { return FrontWidgetAt({270, 480}) != nullptr; }

  void PressF1() {
    InputFeed::KeyDown(Key::F1);
    RunFrames(3);
  }

  void Hold(Vec2 from, Vec2 to, float seconds) {
    // The finger jumps to its second point straight away and spends the whole hold there.
    Press(from);
    MoveTo(to);
    RunSeconds(seconds);
    Release();
  }

  GameObject& owner = CreateObject("Owner");
  std::vector<int> ran;
};

TEST_F(DebugConsoleTest, RunsAnActionOnlyWithAnArgumentThatFits) {
  Offer("Plain", Argument::None);
  Offer("Flag", Argument::Bool);
  Offer("Count", Argument::Int);
  for (const auto& [name, argument] : {std::pair{"Missing", ""},
                                       {"Plain", "1"},
                                       {"Flag", "maybe"},
                                       {"Count", ""},
                                       {"Count", "5x"},
                                       {"Count", "9999999999"}}) {
    EXPECT_THROW(DebugConsole::Run(name, argument), ArgumentError) << name << " " << argument;
  }
  DebugConsole::Run("Plain");
  DebugConsole::Run("Flag", "true");
  DebugConsole::Run("Count", "-7");
  // An action without an argument receives 0 and true arrives as 1. The refused calls, among them
  // a number too large for an int, left no entry.
  EXPECT_THAT(ran, testing::ElementsAre(0, 1, -7));

  DestroyImmediately(owner);
  EXPECT_THROW(DebugConsole::Run("Plain"), ArgumentError);
}

TEST_F(DebugConsoleTest, OpensByItsKeyOrALongPressAtTheTop) {
  PressF1();
  EXPECT_TRUE(IsOpen());
  PressF1();
  EXPECT_FALSE(IsOpen());

  constexpr Vec2 kTop{270, 940};
  constexpr Vec2 kMiddle{270, 480};
  constexpr float kLong = ConsoleOpener::kHoldSeconds + 0.1F;
  // Three holds that must not open it: one too short, one that begins away from the top and one
  // that leaves it.
  Hold(kTop, kTop, 0.5F);
  Hold(kMiddle, kTop, kLong);
  Hold(kTop, kMiddle, kLong);
  EXPECT_FALSE(IsOpen());
  Hold(kTop, kTop, kLong);
  EXPECT_TRUE(IsOpen());
}

TEST_F(DebugConsoleTest, ItsRowsAnswerAFinger) {
  bool variable = false;
  DebugConsole::AddVariable("Variable", variable);
  Offer("Count", Argument::Int);
  PressF1();

  Tap({34, 878});
  // The row is bound to the local variable itself, so a tap changes it directly.
  EXPECT_TRUE(variable);
  Tap({505, 828});  // "+"
  // Tapping the row's name runs the action with the number that "+" has just set.
  Tap({100, 828});
  EXPECT_THAT(ran, testing::ElementsAre(200));
  Tap({490, 930});
  EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace clamber
