/*
 * Relinks the chain of states between the old state's Exit and the new one's Enter.
 */
#include "engine/states/state.h"

#include "engine/states/base_state_machine.h"

namespace clamber {

void State::SwitchState(State& newState) {
  Exit();
  if (_isRootState) {
    _machine.currentState = &newState;
  } else if (_currentSuperState != nullptr) {
    _currentSuperState->SwitchSubState(newState);
  }
  // Entered after the links are set, so that a switch made inside Enter already starts from the
  // new state's place.
  newState.Enter();
}

void State::SetSubState(State& newSubState) {
  if (_currentSubState != nullptr) _currentSubState->Exit();
  SwitchSubState(newSubState);
  newSubState.Enter();
}

void State::WalkChain(void (State::*step)()) {
  // The link is read after the step, so a sub-state set during Update is updated in the same walk.
  for (State* state = this; state != nullptr; state = state->_currentSubState) (state->*step)();
}

void State::SwitchSubState(State& newSubState) {
  _currentSubState = &newSubState;
  newSubState.SetSuperState(*this);
}

}  // namespace clamber
