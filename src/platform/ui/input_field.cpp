/*
 * Keeps the text in the config and copies it to the label on each change of text or focus. The bar
 * that marks the focus goes to the label alone, so text() never contains it.
 */
#include "platform/ui/input_field.h"

#include <utility>

#include "platform/input/input.h"
#include "platform/scene/game_object.h"
#include "platform/ui/label.h"
#include "platform/ui/raycast.h"
#include "platform/ui/utf8.h"

namespace clamber {

void InputField::SetText(std::string text) {
  config.text = std::move(text);
  Refresh();
}

void InputField::OnEnable() { SetFocused(false); }

void InputField::OnPointerDown(const PointerEvent&) { SetFocused(true); }

void InputField::OnUpdate() {
  if (!_focused) return;
  if (Input::KeyPressed(Key::Backspace)) DropLastCodePoint(config.text);
  // Typed text that would pass the limit is dropped whole, so no code point is split: at 199 of
  // 200 bytes, a two-byte letter is refused.
  if (config.text.size() + Input::typedText().size() <= config.maxBytes) {
    config.text += Input::typedText();
  }

  const bool ended = Input::KeyPressed(Key::Enter) || Input::KeyPressed(Key::Escape);
  const bool pressedElsewhere =
      Input::pointerPressed() && PressTargetAt(Input::pointerPosition()) != &gameObject();
  SetFocused(!ended && !pressedElsewhere);
}

void InputField::SetFocused(bool focused) {
  _focused = focused;
  Refresh();
}

void InputField::Refresh() const {
  if (config.label) config.label->SetText(_focused ? config.text + "|" : config.text);
}

}  // namespace clamber
