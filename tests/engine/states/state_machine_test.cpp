/*
 * Runs a chain of states that write a short trace, and compares the order in which they are
 * entered, updated and exited. The fixture links root, sub and tip and hands the root to the
 * machine, which updates the chain from there each frame.
 */
#include "engine/states/base_state_machine.h"
#include "platform/scene/scene.h"
#include "support/app_test.h"

namespace clamber {
namespace {

/// Writes "+" on entering, "." on each update and "-" on exiting, each followed by its name.
class TracedState final : public State {
 public:
  TracedState(BaseStateMachine& machine, BaseStateFactory& factory, char name, std::string& trace)
      : State(machine, factory), _name(name), _trace(trace) {}

  using State::SetRootState;
  using State::SetSubState;
  using State::SwitchState;

  void Enter() override { _trace += {'+', _name}; }
  void Update() override { _trace += {'.', _name}; }
  void Exit() override { _trace += {'-', _name}; }
  void CheckSwitchStates() override {}
  void InitializeSubState() override {}

 private:
  char _name;
  std::string& _trace;
};

class Machine final : public BaseStateMachine {
  void InitializeState() override {}
};

class StateMachineTest : public AppTest {
 protected:
  StateMachineTest() {
    root.SetRootState(true);
    root.SetSubState(sub);
    sub.SetSubState(tip);
    machine.currentState = &root;
    // Linking a sub-state can already enter it, so the trace is emptied once the setup is done.
    trace.clear();
  }

  std::string trace;
  Machine& machine = CreateObject("machine").Add<Machine>();
  BaseStateFactory factory{machine};
  TracedState root{machine, factory, 'R', trace};
  TracedState sub{machine, factory, 'S', trace};
  TracedState tip{machine, factory, 'T', trace};
  TracedState next{machine, factory, 'N', trace};
};

TEST_F(StateMachineTest, RunsAndEndsTheChainFromTheRootDown) {
  RunFrames();
  DestroyImmediately(machine.gameObject());
  EXPECT_EQ(trace, ".R.S.T-R-S-T");
}

TEST_F(StateMachineTest, ARootIsReplacedInTheMachine) {
  root.SwitchState(next);
  RunFrames();
  // Only R is exited; S and T, which hang below it, write nothing.
  EXPECT_EQ(trace, "-R+N.N");
}

TEST_F(StateMachineTest, ASubStateIsReplacedInItsSuperState) {
  sub.SwitchState(next);
  RunFrames();
  // T was attached to S, so it dropped out with S. It runs again only now that it is set under R,
  // which exits N.
  root.SetSubState(tip);
  RunFrames();
  EXPECT_EQ(trace, "-S+N.R.N-N+T.R.T");
}

}  // namespace
}  // namespace clamber
