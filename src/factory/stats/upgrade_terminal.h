// Where the stats are raised. Standing at it fills a dial and then opens the upgrade panel, so that
// walking past does not.
#pragma once

#include "factory/triggers/interactable.h"
#include "platform/injection/container.h"

namespace clamber {
class CanvasGroup;
class Image;
}  // namespace clamber

namespace clamber::meta {

class UpgradePanel;

class UpgradeTerminal final : public ServiceObject, public Injectable {
 public:
  struct Config {
    Ref<CanvasGroup> canvasGroup;  ///< Holds the dial.
    Ref<Image> progressBar;
    float activationDelay = 2;  ///< Seconds.
    float fadeTime = 0.25F;
  } config;

  void Construct(Container& container) override;

  void Interact(CharacterController& interactWith) override;
  void StopInteract(CharacterController& interactWith) override;

 private:
  void OnStart() override;

  Routine Activation();
  void Fade(float targetAlpha);

  Ref<UpgradePanel> _panel;
};

}  // namespace clamber::meta
