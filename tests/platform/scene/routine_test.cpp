/*
 * Checks when coroutines started on a component run, wait and end. Worker supplies an endless
 * routine that counts its frames, while the fixture's routines write to a shared trace as they
 * pass each point. Tests start them, advance frames or seconds, then compare the trace, the count
 * and the handle. A routine runs up to its first wait inside the call that starts it, so the
 * expected counts include that first pass.
 */
#include "platform/core/time.h"
#include "platform/scene/probe.h"
#include "support/app_test.h"

namespace clamber {
namespace {

using testing::ElementsAre;

class Worker final : public Component {
 public:
  Routine Count(std::function<void()> onEach = {}) {
    while (true) {
      ++count;
      if (onEach) onEach();
      co_await NextFrame();
    }
  }

  int count = 0;
};

class RoutineTest : public AppTest {
 protected:
  Routine Inner(bool fails) {
    trace.emplace_back("inner");
    co_await Seconds(0.5F);
    if (fails) throw InvalidOperationError("inner failed");
  }

  Routine Outer(bool fails) {
    co_await Inner(fails);
    trace.emplace_back("outer");
  }

  Routine Cancellable() {
    try {
      // The condition stays false, so cancellation is the only way out of this wait.
      co_await Until([] { return false; });
    } catch (const OperationCancelled&) {
      trace.emplace_back("cancelled");
    }
  }

  static Worker& NewWorker() { return CreateObject("Worker").Add<Worker>(); }

  Trace trace;
  Worker& worker = NewWorker();
};

TEST_F(RoutineTest, RunsAtOnceAndAwaitsAnother) {
  const RoutineHandle handle = worker.StartRoutine(Outer(false));
  EXPECT_THAT(trace, ElementsAre("inner"));
  // The inner wait lasts 0.5 seconds: 0.45 falls short of it, and the further 0.1 passes it.
  RunSeconds(0.45F);
  EXPECT_TRUE(handle.running());
  RunSeconds(0.1F);
  EXPECT_THAT(trace, ElementsAre("inner", "outer"));
  EXPECT_FALSE(handle.running());
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeChainAndNoOther) {
  worker.StartRoutine(Outer(true));
  worker.StartRoutine(worker.Count());
  RunFrames(60);
  EXPECT_THAT(trace, ElementsAre("inner"));
  // One pass at the start and one in each of the 60 frames, so the failure of the other routine
  // cost this one nothing.
  EXPECT_EQ(worker.count, 61);
  ExpectError("Worker (Worker): inner failed");
}

TEST_F(RoutineTest, CanBeEndedFromInside) {
  RoutineHandle handle;
  const std::function<void(Worker&)> endings[] = {
      [&](Worker&) { handle.Stop(); },
      [](Worker& self) { self.StopAllRoutines(); },
      [](Worker& self) { self.gameObject().SetActive(false); },
      [](Worker& self) { Destroy(self); },
      [](Worker& self) { DestroyImmediately(self.gameObject()); },
  };
  for (const auto& end : endings) {
    Worker& self = NewWorker();
    int calls = 0;
    // The first call comes before StartRoutine has returned and the handle is assigned. Ending on
    // the second call makes handle.Stop() act on this routine and not on that of the previous
    // round.
    handle = self.StartRoutine(self.Count([&] {
      if (++calls == 2) end(self);
    }));
    RunFrames(5);
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(handle.running());
  }
}

TEST_F(RoutineTest, EndsWithTheObjectItIsAMemberOf) {
  Worker& other = NewWorker();
  // The routine is run by one worker but uses the members of another, so resuming it after the
  // other is destroyed would touch a dead object.
  const RoutineHandle handle = worker.StartRoutine(other.Count());
  DestroyImmediately(other.gameObject());
  RunFrames(2);
  EXPECT_FALSE(handle.running());
}

TEST_F(RoutineTest, OnlyRoutinesEndOnDeactivation) {
  worker.StartRoutine(worker.Count());
  const RoutineHandle task = worker.StartTask(Cancellable());
  worker.CallLater(0.1F, [this] { trace.emplace_back("called"); });
  worker.CallLater(0.1F, [this] { trace.emplace_back("stopped"); }).Stop();

  worker.gameObject().SetActive(false);
  RunSeconds(1);

  // Only the pass made at the start counts, as deactivation came before any frame.
  EXPECT_EQ(worker.count, 1);
  EXPECT_TRUE(task.running());
  EXPECT_THAT(trace, ElementsAre("called"));
}

TEST_F(RoutineTest, ATaskIsCancelledByItsTokenOrWithItsOwner) {
  CancellationSource source;
  worker.StartTask(Cancellable(), source.token());
  worker.StartTask(Cancellable());

  // Only the first task was given the token, so one entry is expected here and the second comes
  // with the owner's destruction.
  source.Cancel();
  RunFrames();
  EXPECT_THAT(trace, ElementsAre("cancelled"));

  DestroyImmediately(worker.gameObject());
  EXPECT_THAT(trace, ElementsAre("cancelled", "cancelled"));
}

TEST_F(RoutineTest, OnlyRealWaitsEndWhileTheGameIsPaused) {
  Time::SetScale(0);
  const RoutineHandle game = worker.StartRoutine(Outer(false));
  // The lambda object is gone once this statement ends, while its coroutine lives on. That works
  // because it captures nothing.
  const RoutineHandle real = worker.StartRoutine([]() -> Routine { co_await RealSeconds(0.5F); }());
  RunSeconds(1);
  EXPECT_TRUE(game.running());
  EXPECT_FALSE(real.running());
}

}  // namespace
}  // namespace clamber
