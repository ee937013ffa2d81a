// The tutorial's marker in the world. It gets out of the way while the player is in its trigger.
#pragma once

#include "platform/scene/component.h"

namespace clamber {
class Canvas;
}

namespace clamber::meta {

class WorldPointer final : public Component {
 public:
  struct Config {
    Ref<Canvas> canvas;
  } config;

  void ShowCanvas();
  void HideCanvas();

 private:
  void OnTriggerEnter(const Contact& contact) override;
  void OnTriggerExit(const Contact& contact) override;
};

}  // namespace clamber::meta
