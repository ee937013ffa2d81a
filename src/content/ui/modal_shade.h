// What a modal panel lies on: it darkens everything behind the panel and stops the pointer there.
// The ad banner's canvas lies over the game's own, so the shade reaches it with a strip of its own.
#pragma once

#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace clamber {

class CanvasGroup;
class Image;

class ModalShade final : public Component {
 public:
  struct Config {
    Ref<Image> shade;
    /// Over the banner, as tall as the inset kept for it, and as dark as the shade looks.
    Ref<Image> bannerStrip;
    /// Takes no touches while the shade is up. For a shade that lets touches through to the
    /// joystick, so that the buttons behind it do not get them either.
    Ref<CanvasGroup> behind;
  } config;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
};

}  // namespace clamber
