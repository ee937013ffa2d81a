/*
 * Keeps a feed side, which events change at once, and a frame side, which Input reads. Only
 * BeginFrame carries one over to the other, so answers hold still within a frame.
 */
#include "platform/input/input.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/run.h"

namespace clamber {
namespace {

struct PointerChange {
  Vec2 position;
  bool down = false;
};

struct Typing {
  std::uint32_t keys = 0;
  float wheel = 0;
  std::string text;
};

struct InputState {
  PointerChange fed;  ///< Where the feed has got to.
  std::vector<PointerChange> transitions;
  Typing fedTyping;

  PointerChange pointer;  ///< What the frame sees.
  bool wasDown = false;
  Typing typing;
};

InputState& State() { return PerRun<InputState>(); }

// Fits only while Key has at most 32 values.
std::uint32_t KeyBit(Key key) { return 1U << static_cast<int>(key); }

void FeedButton(bool down) {
  InputState& state = State();
  // Only a change is queued, together with the position at that moment.
  if (std::exchange(state.fed.down, down) != down) state.transitions.push_back(state.fed);
}

}  // namespace

Vec2 Input::pointerPosition() { return State().pointer.position; }
bool Input::pointerPressed() { return State().pointer.down && !State().wasDown; }
bool Input::pointerHeld() { return State().pointer.down; }
bool Input::pointerReleased() { return !State().pointer.down && State().wasDown; }
float Input::wheel() { return State().typing.wheel; }
bool Input::KeyPressed(Key key) { return (State().typing.keys & KeyBit(key)) != 0; }
const std::string& Input::typedText() { return State().typing.text; }

void InputFeed::PointerDown(Vec2 screenPoint) {
  // Moves first, so that the queued press carries its own position.
  PointerMove(screenPoint);
  FeedButton(true);
}

void InputFeed::PointerMove(Vec2 screenPoint) { State().fed.position = screenPoint; }
void InputFeed::PointerUp() { FeedButton(false); }
void InputFeed::Wheel(float notches) { State().fedTyping.wheel += notches; }
void InputFeed::KeyDown(Key key) { State().fedTyping.keys |= KeyBit(key); }
void InputFeed::Text(std::string_view utf8) { State().fedTyping.text += utf8; }

void InputFeed::BeginFrame() {
  InputState& state = State();
  state.wasDown = state.pointer.down;
  if (state.transitions.empty()) {
    // With nothing queued the button is already as fed, so only the position can change here.
    state.pointer = state.fed;
  } else {
    // A press and release fed between two frames queue two entries: the next frame sees down, the
    // one after sees up.
    state.pointer = state.transitions.front();
    state.transitions.erase(state.transitions.begin());
  }
  // Typing does not wait for queued transitions, and emptying the feed makes it last one frame.
  state.typing = std::exchange(state.fedTyping, {});
}

}  // namespace clamber
