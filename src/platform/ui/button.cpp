/*
 * Lets just one of the two pointer calls raise onClick, as clickOnPress chooses, and neither while
 * interactable is false.
 */
#include "platform/ui/button.h"

#include "platform/scene/game_object.h"
#include "platform/ui/image.h"

namespace clamber {

Image& Button::image() const { return gameObject().Get<Image>(); }

void Button::OnPointerDown(const PointerEvent&) {
  if (config.interactable && config.clickOnPress) onClick.Invoke();
}

void Button::OnPointerClick(const PointerEvent&) {
  if (config.interactable && !config.clickOnPress) onClick.Invoke();
}

}  // namespace clamber
