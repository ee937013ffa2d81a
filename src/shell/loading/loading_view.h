// Runs the first scene: starts the outside services, and moves on to "Main" as soon as the consent
// screen has finished.
#pragma once

#include "platform/core/event.h"
#include "platform/scene/component.h"

namespace clamber {

namespace apps {
class PrivacyCanvas;
}

class LoadingView final : public Component {
 public:
  struct Config {
    Ref<apps::PrivacyCanvas> privacyCanvas;
  } config;

 private:
  void OnEnable() override;
  void OnDisable() override { _adsInitialized.Reset(); }
  Routine WaitAndLoad();

  Subscription _adsInitialized;
};

}  // namespace clamber
