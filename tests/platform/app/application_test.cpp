/*
 * Pins down the application's frame loop: the order of its phases, how fixed steps follow scaled
 * time, what an exception interrupts and what a restart resets. A Probe writes its callbacks to a
 * shared trace, and tests compare that trace or count entries in it. Frame lengths are chosen
 * against a step of 0.02 s.
 */
#include <algorithm>

#include "platform/core/event.h"
#include "platform/core/random.h"
#include "platform/core/run.h"
#include "platform/core/time.h"
#include "platform/scene/probe.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

class ApplicationTest : public AppTest {
 protected:
  int StepsIn(float frameSeconds) {
    trace.clear();
    RunFrames(1, frameSeconds);
    return static_cast<int>(std::count(trace.begin(), trace.end(), "step"));
  }

  Trace trace;
};

template <class AnyWait>
Routine NoteAfter(AnyWait wait, Trace& trace, std::string what) {
  co_await wait;
  trace.push_back(what);
}

TEST_F(ApplicationTest, AFrameRunsItsPhasesInOrder) {
  Scenes::Register("Next", [this] { trace.emplace_back("load"); });
  Probe& probe = CreateObject("Probe").Add<Probe>({&trace});
  probe.StartRoutine(NoteAfter(EndOfFrame(), trace, "end of frame"));
  probe.StartRoutine(NoteAfter(NextFrame(), trace, "routine"));
  probe.CallLater(0, [this] { trace.emplace_back("delayed"); });
  probe.StartRoutine(NoteAfter(NextStep(), trace, "after step"));
  // Both requests come before the frame but take effect at its end, after drawing, with the
  // destruction ahead of the load.
  Scenes::Load("Next");
  Destroy(probe.gameObject());

  // 0.045 s holds two steps, and the routine waiting for a step resumes between them.
  app->Frame(0.045F, [this] { trace.emplace_back("draw"); });

  EXPECT_THAT(trace, ElementsAre("create", "enable", "start", "step", "after step", "step",
                                 "update", "delayed", "routine", "late", "draw", "end of frame",
                                 "disable", "destroy", "load"));
}

TEST_F(ApplicationTest, StepsFollowGameTime) {
  CreateObject("Probe").Add<Probe>({&trace});
  EXPECT_EQ(StepsIn(0.015F), 0);
  EXPECT_EQ(StepsIn(0.015F), 1);
  // 0.03 s in total pays for one step and leaves 0.01, half of the next.
  EXPECT_NEAR(Time::stepFraction(), 0.5, 1e-4);
  EXPECT_EQ(StepsIn(60), 5) << "a long frame is clamped";

  Time::SetScale(0);
  const double before = Time::realNow();
  EXPECT_EQ(StepsIn(0.05F), 0);
  // Real time runs on while game time stands still.
  EXPECT_NEAR(Time::realNow() - before, 0.05, 1e-6);

  Time::SetScale(1);
  Time::SetStep(0);
  EXPECT_EQ(StepsIn(0.05F), 0);
  Time::SetStep(0.02F);
  // Had the 0.05 s without steps been saved, 0.08 s would now bring four.
  EXPECT_EQ(StepsIn(0.03F), 1) << "no steps were saved up";
}

TEST_F(ApplicationTest, AStepSeesTheTimeThatItReaches) {
  std::vector<double> seen;
  CreateObject("Probe").Add<Probe>({.react = [&seen](Probe&, std::string_view what) {
    if (what == "step" || what == "update") seen.push_back(Time::now());
  }});
  RunFrames(2, 0.045F);
  // Inside a step the clock shows that step's own time; in the update it shows the frame's. The
  // second frame's steps therefore fall at 0.06 and 0.08, before its update at 0.09.
  EXPECT_THAT(seen,
              ElementsAre(DoubleNear(0.02, 1e-6), DoubleNear(0.04, 1e-6), DoubleNear(0.045, 1e-6),
                          DoubleNear(0.06, 1e-6), DoubleNear(0.08, 1e-6), DoubleNear(0.09, 1e-6)));
}

TEST_F(ApplicationTest, AnExceptionEndsOnlyItsCallback) {
  const auto fail = [](Probe&, std::string_view what) {
    if (what == "update") throw InvalidOperationError("broken");
  };
  CreateObject("Faulty").Add<Probe>({.react = fail});
  CreateObject("Sound").Add<Probe>({&trace});
  RunFrames();

  // The faulty object was created first, yet the other one still gets its update in the same
  // frame.
  EXPECT_THAT(trace, testing::Contains("update"));
  ExpectError("Faulty (Probe): broken");
}

// Two kinds of state that must return to 7: a static registered with a ResetEachRun declared after
// it, and a member reached through PerRun.
struct Statics {
  static inline int plain = 7;
  static inline const ResetEachRun kReset{plain};
  int perRun = 7;
};

TEST_F(ApplicationTest, ARestartLeavesNothingBehind) {
  const float firstDraw = Random::Value();
  Statics::plain = PerRun<Statics>().perRun = 0;
  const Ref<GameObject> kept = CreateObject("Kept");
  KeepAcrossLoads(*kept);
  RunFrames();

  Restart();

  // Being kept across loads does not carry an object over a restart.
  EXPECT_FALSE(kept);
  EXPECT_EQ(Statics::plain, 7);
  EXPECT_EQ(PerRun<Statics>().perRun, 7);
  EXPECT_EQ(Time::frame(), 0);
  EXPECT_EQ(Random::Value(), firstDraw);
}

}  // namespace
}  // namespace clamber
