// One state of a hierarchical state machine. A state may hold a sub-state, which may hold another:
// the machine runs that whole chain from the root down. The machine's factory owns every state, so
// the links between them are plain pointers.
#pragma once

namespace clamber {

class BaseStateFactory;
class BaseStateMachine;

class State {
 public:
  State(BaseStateMachine& machine, BaseStateFactory& factory)
      : _machine(machine), _factory(factory) {}
  State(const State&) = delete;
  State& operator=(const State&) = delete;
  virtual ~State() = default;

  virtual void Enter() = 0;
  virtual void Update() = 0;
  virtual void Exit() = 0;
  /// For a state's own Update to call.
  virtual void CheckSwitchStates() = 0;
  /// For a state's own Enter to call.
  virtual void InitializeSubState() = 0;

  void EnterStates() { WalkChain(&State::Enter); }
  void UpdateStates() { WalkChain(&State::Update); }
  void ExitStates() { WalkChain(&State::Exit); }

 protected:
  [[nodiscard]] BaseStateMachine& machine() const { return _machine; }
  [[nodiscard]] BaseStateFactory& factory() const { return _factory; }

  /// A root state is one that the machine holds directly.
  void SetRootState(bool isRootState) { _isRootState = isRootState; }

  /// Puts `newState` in this state's place. The sub-states of neither are exited or entered.
  void SwitchState(State& newState);
  void SetSuperState(State& newSuperState) { _currentSuperState = &newSuperState; }
  /// Exits the present sub-state and enters the new one.
  void SetSubState(State& newSubState);

 private:
  void WalkChain(void (State::*step)());
  void SwitchSubState(State& newSubState);

  bool _isRootState = false;
  BaseStateMachine& _machine;
  BaseStateFactory& _factory;
  State* _currentSuperState = nullptr;
  State* _currentSubState = nullptr;
};

}  // namespace clamber
