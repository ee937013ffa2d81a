// One line of text that the player types after tapping it. Enter, Escape or a press elsewhere ends
// the typing. Its object needs a graphic to be hit.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/ui/pointer_handler.h"

namespace clamber {

class Label;

class InputField final : public Component, public IPointerHandler {
 public:
  struct Config {
    Ref<Label> label;
    std::string text;
    std::size_t maxBytes = 200;
  } config;

  [[nodiscard]] const std::string& text() const { return config.text; }
  void SetText(std::string text);

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void OnPointerDown(const PointerEvent& event) override;

  void SetFocused(bool focused);
  void Refresh() const;

  bool _focused = false;
};

}  // namespace clamber
