// The plain button. Its object needs a graphic, which may be clear, to be hit.
#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_handler.h"

namespace clamber {

class Image;

class Button final : public Component, public IPointerHandler {
 public:
  struct Config {
    bool interactable = true;
    bool clickOnPress = false;  ///< Does not wait for the release.
  } config;

  Event<> onClick;

  [[nodiscard]] bool interactable() const override { return config.interactable; }
  void SetInteractable(bool interactable) { config.interactable = interactable; }

  /// The image on the button's own object.
  [[nodiscard]] Image& image() const;

 private:
  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace clamber
